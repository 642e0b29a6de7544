/*
 * Builds an effect from grains. `play` places the repeats and varies their time, pitch, level and
 * pan; `grain` picks a sound source for the effect's kind; `render` runs that source frame by
 * frame and applies the envelope. Each grain gets a fresh source, so oscillators and filters carry
 * nothing over. All chance comes from the one engine, so the number and order of draws decide
 * every sample, and an added draw changes all that follows.
 */
#include "Baker/Sound/Foley.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "Baker/Sound/Biquad.hpp"
#include "Baker/Sound/Scale.hpp"

namespace quenzy::baker {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
// Partials from here up are dropped, well before half the sample rate, where they would fold back
// as false lower tones.
constexpr double HIGHEST_PARTIAL = 17000;
// About 0.36 ms; it spares the filters a sine and cosine on every frame.
constexpr std::size_t FRAMES_PER_RETUNE = 16;
constexpr double ATTACK = 0.0006;  // seconds; just enough that a grain does not start with a step
constexpr double RELEASE = 0.002;
constexpr double DECAY_RATE = 5.5;  // a struck grain ends 48 dB down
constexpr double SCATTER_SEMITONES = 6;

/// From -1 to 1. The standard distributions differ between libraries; the engine does not.
double draw(std::mt19937& random) {
    return static_cast<double>(random()) / std::mt19937::max() * 2 - 1;
}

// Adds up the phase rather than deriving it from the time, so a gliding pitch does not make the
// wave jump.
class Oscillator {
public:
    /// Moves on by one frame and gives the phase, from 0 to 1.
    double advance(double hertz) {
        phase_ += hertz / SAMPLE_RATE;
        phase_ -= std::floor(phase_);
        return phase_;
    }

private:
    double phase_ = 0;
};

/// Where a source stands in its grain.
struct Moment {
    std::size_t frame;
    double progress;
    double hertz;
    double hiss;  // a sample of white noise

    // True for frame 0, which matters because a default filter has all its coefficients at zero
    // and passes nothing until tuned.
    bool isRetune() const { return frame % FRAMES_PER_RETUNE == 0; }
};

/// A band of noise around the pitch.
struct Noise {
    double resonance;
    Biquad first;
    Biquad second;

    double operator()(const Moment& now) {
        if (now.isRetune()) {
            // Two equal filters in series cut the noise outside the band more steeply than one.
            first.tune(Biquad::bandPass(now.hertz, resonance));
            second.tune(Biquad::bandPass(now.hertz, resonance));
        }
        // A higher band is wider, and would be louder.
        return second(first(now.hiss)) * std::sqrt(1000 / now.hertz);
    }
};

/// A sine that bends its own phase to grow overtones.
struct Sweep {
    // At 0 the wave is a pure sine; higher values add stronger overtones.
    double buzz;
    Oscillator oscillator;

    double operator()(const Moment& now) {
        const double angle = TURN * oscillator.advance(now.hertz);
        return std::sin(angle + 3 * buzz * std::sin(angle));
    }
};

// A multiple of the pitch, its starting level, and how much faster than the grain's own envelope
// it dies away. A damping of 4 leaves it at 2% by the end.
struct Partial {
    double ratio;
    double strength;
    double damping;
};
using Body = std::array<Partial, 8>;
// The four partials not listed are zero, and the strength test in `Strike` skips them.
constexpr Body WOOD{{{1, 1, 0}, {1.72, 0.6, 4}, {2.83, 0.45, 9}, {4.61, 0.3, 16}}};
constexpr Body METAL{{{1, 1, 0}, {1.506, 0.45, 1}, {2.327, 0.55, 2}, {3.47, 0.3, 4}}};
// A thin disc rings in many close, inharmonic modes, which is what makes a coin shimmer rather than chime.
constexpr Body COIN{{{1, 0.8, 1},
                     {1.593, 0.9, 1.5},
                     {2.136, 0.7, 2},
                     {2.296, 0.65, 2.5},
                     {2.653, 0.55, 3},
                     {2.918, 0.5, 3.5},
                     {3.501, 0.4, 4.5},
                     {4.06, 0.3, 6}}};

/// A body that rings in its own partials after a short knock.
struct Strike {
    // The knock is noise that fades in a straight line over 1.4 ms.
    static constexpr double KNOCK_FRAMES = 60;

    Body body;
    std::array<Oscillator, std::tuple_size_v<Body>> oscillators;

    double operator()(const Moment& now) {
        double sum = now.hiss * std::max(0.0, 1 - static_cast<double>(now.frame) / KNOCK_FRAMES);
        for (std::size_t i = 0; i < body.size(); ++i) {
            // Tested on each frame, so a gliding pitch can lose or regain partials. The top one of
            // `METAL` sounds at a pitch of 4000 Hz (13880) but not at 5000 (17350).
            if (const double hertz = now.hertz * body[i].ratio;
                body[i].strength > 0 && hertz < HIGHEST_PARTIAL) {
                sum += std::sin(TURN * oscillators[i].advance(hertz)) * body[i].strength *
                       std::exp(-body[i].damping * now.progress);
            }
        }
        return sum;
    }
};

struct Vowel {
    char letter;
    std::array<double, 3> formants;
};
constexpr std::array VOWELS{Vowel{'a', {850, 1300, 2800}}, Vowel{'e', {560, 1950, 2700}},
                            Vowel{'i', {330, 2500, 3200}}, Vowel{'o', {520, 900, 2700}},
                            Vowel{'u', {360, 720, 2500}}};

/// A buzzing throat behind a mouth that moves from vowel to vowel.
class Voice {
public:
    // Each letter adds one point to each of the three formant curves: "ai" gives the first one 850
    // and 330. An unknown letter is an error.
    Voice(std::string_view vowels, double rough) : rough_(rough) {
        for (const char letter : vowels) {
            const auto* const vowel = std::ranges::find(VOWELS, letter, &Vowel::letter);
            if (vowel == VOWELS.end()) {
                throw ScoreError(fmt::format("there is no vowel '{}'", letter));
            }
            for (std::size_t i = 0; i < paths_.size(); ++i) {
                paths_[i].points.push_back(vowel->formants[i]);
            }
        }
    }

    double operator()(const Moment& now) {
        // Drawn once per frame and shared by the three filters; a call for each would move the
        // throat's oscillators on three times.
        const double breath = throat(now);
        double sum = 0;
        for (std::size_t i = 0; i < mouth_.size(); ++i) {
            if (now.isRetune()) {
                mouth_[i].tune(Biquad::bandPass(paths_[i].at(now.progress), RESONANCE));
            }
            sum += mouth_[i](breath) * STRENGTHS[i];
        }
        return sum;
    }

private:
    static constexpr double RESONANCE = 5;
    static constexpr std::array STRENGTHS{1.0, 0.7, 0.25};
    static constexpr double WAVER_SPEED = 0.004;
    static constexpr double GROWL_HERTZ = 47;

    /// A saw tooth with a softened edge, which never quite holds its pitch and rattles when hoarse.
    double throat(const Moment& now) {
        // Follows the noise by 0.4% of the gap per frame, which leaves a slow drift around zero.
        waver_ += (now.hiss - waver_) * WAVER_SPEED;
        const double phase = cords_.advance(now.hertz * (1 + waver_ * (0.25 + 3 * rough_)));
        // Rises from 0 to 1 over the two frames on either side of the saw's jump. At 441 Hz a
        // frame is 0.01 of a turn, so this affects phases below 0.02 and above 0.98.
        const double edge = std::min(1.0, std::min(phase, 1 - phase) * SAMPLE_RATE / (2 * now.hertz));
        const double saw = (2 * phase - 1) * edge * (2 - edge);
        // Swings the level between `1 - rough_` and `1 + rough_`.
        const double rattle = 1 - rough_ * std::sin(TURN * growl_.advance(GROWL_HERTZ));
        return (saw + now.hiss * (0.06 + rough_)) * rattle;
    }

    double rough_;
    double waver_ = 0;
    Oscillator cords_;
    Oscillator growl_;
    // One curve and one filter per formant, matched by index with `STRENGTHS`.
    std::array<Curve, 3> paths_;
    std::array<Biquad, 3> mouth_;
};

// The source is a copy with its own state, while the engine is shared and moves on from grain to
// grain.
template <class Source>
Clip render(Source source, const Effect& effect, double pitchFactor, std::mt19937& random) {
    std::vector<float> samples(framesIn(effect.duration));
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double time = secondsIn(frame);
        const double progress = time / effect.duration;
        const double wobble =
            effect.vibrato > 0 ? ratioOf(effect.vibrato * std::sin(TURN * effect.rate * time)) : 1;
        const double amplitude = effect.shape ? effect.shape->at(progress) : std::exp(-DECAY_RATE * progress);
        // Ramps in and out so that neither end clicks. A grain shorter than 2.6 ms never reaches
        // its full level.
        const double edges = std::min({1.0, time / ATTACK, (effect.duration - time) / RELEASE});
        // Draws noise even for a source that ignores it, so a grain uses up one number per frame
        // whatever its kind.
        const Moment now{frame, progress, effect.pitch.at(progress) * pitchFactor * wobble, draw(random)};
        samples[frame] = static_cast<float>(source(now) * amplitude * edges);
    }
    return {samples, samples};
}

}  // namespace

Foley::Foley(std::string_view seed) {
    std::seed_seq sequence(seed.begin(), seed.end());
    random_.seed(sequence);
}

Clip Foley::play(const Effect& effect) {
    Clip clip;
    for (int repeat = 0; repeat < effect.times; ++repeat) {
        // These draws are separate statements because the order in which function arguments are
        // evaluated is not fixed. They are made even when `scatter` is 0.
        const double late = effect.scatter * std::abs(draw(random_));
        const double detune = effect.scatter * SCATTER_SEMITONES * draw(random_);
        const double gain = 1 - effect.scatter * std::abs(draw(random_)) * 0.7;
        const double pan = effect.scatter * draw(random_) * 0.8;
        // With 4 repeats over 2 s and no scatter, an `ease` of 1 starts them at 0, 0.5, 1 and 1.5
        // s; an `ease` of 2 at 0, 0.125, 0.5 and 1.125 s.
        const double start = effect.over * std::pow((repeat + late) / effect.times, effect.ease);
        // The last repeat gets the full rise: 12 over 4 repeats gives 0, 4, 8 and 12. The maximum
        // avoids dividing by zero for a single one.
        const double risen = effect.rise * repeat / std::max(1, effect.times - 1);
        clip.mix(grain(effect, ratioOf(risen + detune)), framesIn(start), gain, pan);
    }
    return clip;
}

Clip Foley::grain(const Effect& effect, double pitchFactor) {
    switch (effect.kind) {
        case Effect::Kind::Noise: return render(Noise{effect.resonance}, effect, pitchFactor, random_);
        case Effect::Kind::Sweep: return render(Sweep{effect.buzz}, effect, pitchFactor, random_);
        case Effect::Kind::Click: return render(Strike{WOOD}, effect, pitchFactor, random_);
        case Effect::Kind::Chime: return render(Strike{METAL}, effect, pitchFactor, random_);
        case Effect::Kind::Coin: return render(Strike{COIN}, effect, pitchFactor, random_);
        case Effect::Kind::Voice:
            return render(Voice(effect.vowels, effect.rough), effect, pitchFactor, random_);
    }
    return {};
}

}  // namespace quenzy::baker
