#include "Baker/Sound/Master.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "Baker/Sound/Loudness.hpp"
#include "Baker/Sound/TruePeak.hpp"

namespace quenzy::baker {
namespace {

constexpr double AIM = TRUE_PEAK_CEILING - 0.6;  // dBTP; what the limiter holds the peaks to

constexpr double COMPRESSION_ABOVE = 9;  // dB above the target loudness, where the compressor sets in
constexpr double RATIO = 2;
constexpr double KNEE = 6;                   // dB
constexpr double COMPRESSOR_ATTACK = 0.015;  // seconds
constexpr double COMPRESSOR_RELEASE = 0.2;

constexpr double LOOK_AHEAD = 0.0015;  // seconds; the limiter lowers the gain this long before a peak
constexpr double LIMITER_RELEASE = 0.08;

constexpr double FADE_IN = 0.0015;  // seconds; a sound that begins on a step clicks, however quiet it is

constexpr double LOUDNESS_TOLERANCE = 0.25;  // LU
constexpr int GAIN_ROUNDS = 4;
constexpr int LIMITER_ROUNDS = 3;

constexpr double SILENCE = -50;     // dBFS; quieter than this is not heard as the sound's beginning
constexpr double NEAR_JOIN = 0.02;  // seconds
constexpr double LOW_HERTZ = 250;   // below this, energy is boom rather than body
constexpr double STRIKE = 0.05;     // seconds; a struck sound's knock and first flare, before its ring

double coefficientFor(double seconds) {
    return std::exp(-1 / (seconds * SAMPLE_RATE));
}

double decibelsOf(double gain) {
    return 20 * std::log10(std::max(gain, 1e-12));
}

/// Gain in dB for a level in dB, with a soft knee around the threshold.
double compressionAt(double level, double threshold) {
    const double over = level - threshold;
    if (over <= -KNEE / 2) {
        return 0;
    }
    if (over >= KNEE / 2) {
        return over / RATIO - over;
    }
    const double into = over + KNEE / 2;
    return (1 / RATIO - 1) * into * into / (2 * KNEE);
}

/// Follows the level of both channels together, rising fast and falling slowly, and rides the gain.
void compress(Clip& clip, double threshold) {
    const double attack = coefficientFor(COMPRESSOR_ATTACK);
    const double release = coefficientFor(COMPRESSOR_RELEASE);
    double envelope = 0;
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        const double energy = (clip.left[i] * clip.left[i] + clip.right[i] * clip.right[i]) / 2;
        const double coefficient = energy > envelope ? attack : release;
        envelope = coefficient * envelope + (1 - coefficient) * energy;
        const auto gain =
            static_cast<float>(gainOf(compressionAt(10 * std::log10(envelope + 1e-20), threshold)));
        clip.left[i] *= gain;
        clip.right[i] *= gain;
    }
}

/// The lowest of `values` over the `span` frames from each frame on.
std::vector<double> lowestAhead(const std::vector<double>& values, std::size_t span) {
    std::vector<double> lowest(values.size());
    std::deque<std::size_t> candidates;  // ascending in value, so the front is the lowest in the window
    for (std::size_t i = values.size(); i-- > 0;) {
        while (!candidates.empty() && values[candidates.back()] >= values[i]) {
            candidates.pop_back();
        }
        candidates.push_back(i);
        if (candidates.front() >= i + span) {
            candidates.pop_front();
        }
        lowest[i] = values[candidates.front()];
    }
    return lowest;
}

/// Lowers the gain smoothly ahead of each true peak above `ceiling`, and lets it back up slowly.
void limit(Clip& clip, double ceiling) {
    const std::vector<float> peaks = truePeaksOf(clip);
    std::vector<double> needed(clip.frames());
    std::ranges::transform(peaks, needed.begin(), [&](float peak) { return std::min(1.0, ceiling / peak); });
    const std::size_t span = framesIn(LOOK_AHEAD);
    const std::vector<double> lowest = lowestAhead(needed, span);
    const double release = coefficientFor(LIMITER_RELEASE);
    // The mean of the lowest gains of the last `span` frames, before the clip 1, reaches each peak's gain by
    // the peak.
    auto sum = static_cast<double>(span);
    double gain = 1;
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        sum += lowest[i] - (i >= span ? lowest[i - span] : 1);
        gain = std::min(sum / static_cast<double>(span), release * gain + (1 - release));
        clip.left[i] *= static_cast<float>(gain);
        clip.right[i] *= static_cast<float>(gain);
    }
}

/// One pass of the stage at a given gain.
Clip processed(const Clip& clip, double gain, double loudness, bool isLoop) {
    Clip out = clip;
    out.amplify(gain);
    compress(out, loudness + COMPRESSION_ABOVE);
    if (!isLoop) {
        out.fadeIn(framesIn(FADE_IN));
    }
    const double ceiling = gainOf(AIM);
    for (int round = 0; round < LIMITER_ROUNDS && truePeakOf(out) > ceiling; ++round) {
        limit(out, ceiling);
    }
    // A sound too short to carry its loudness stays quieter rather than pass the ceiling.
    if (const double peak = truePeakOf(out); peak > ceiling) {
        out.amplify(ceiling / peak);
    }
    return out;
}

/// Three turns of the loop, so that the envelopes enter and leave the middle one as they do when it repeats.
Clip threeTurns(const Clip& loop) {
    Clip turns;
    for (int turn = 0; turn < 3; ++turn) {
        turns.mix(loop, loop.frames() * static_cast<std::size_t>(turn), 1);
    }
    return turns;
}

Clip middleTurn(const Clip& turns) {
    const std::size_t frames = turns.frames() / 3;
    Clip middle;
    middle.left.assign(turns.left.begin() + static_cast<std::ptrdiff_t>(frames),
                       turns.left.begin() + static_cast<std::ptrdiff_t>(2 * frames));
    middle.right.assign(turns.right.begin() + static_cast<std::ptrdiff_t>(frames),
                        turns.right.begin() + static_cast<std::ptrdiff_t>(2 * frames));
    return middle;
}

double stepBetween(const Clip& clip, std::size_t from, std::size_t to) {
    return std::max(std::abs(clip.left[to] - clip.left[from]), std::abs(clip.right[to] - clip.right[from]));
}

double seamOf(const Clip& loop) {
    const std::size_t near = std::min(framesIn(NEAR_JOIN), loop.frames() / 2);
    double largest = 1e-9;
    for (std::size_t i = 0; i + 1 < near; ++i) {
        largest = std::max({largest, stepBetween(loop, i, i + 1),
                            stepBetween(loop, loop.frames() - 2 - i, loop.frames() - 1 - i)});
    }
    return stepBetween(loop, loop.frames() - 1, 0) / largest;
}

}  // namespace

void master(Clip& clip, double loudness, Playback playback) {
    const bool isLoop = playback == Playback::Looped;
    const Clip source = isLoop ? threeTurns(clip) : clip;
    double gain = gainOf(loudness - integratedLoudnessOf(clip));
    Clip out = processed(source, gain, loudness, isLoop);
    for (int round = 1; round < GAIN_ROUNDS; ++round) {
        const double missing = loudness - integratedLoudnessOf(isLoop ? middleTurn(out) : out);
        if (std::abs(missing) < LOUDNESS_TOLERANCE) {
            break;
        }
        gain *= gainOf(missing);
        out = processed(source, gain, loudness, isLoop);
    }
    clip = isLoop ? middleTurn(out) : std::move(out);
}

Measurement measure(const Clip& clip, Playback playback, double secondsPerBar) {
    const bool isLoop = playback == Playback::Looped;
    const double heard = gainOf(SILENCE);
    std::size_t silent = 0;
    while (silent < clip.frames() &&
           std::max(std::abs(clip.left[silent]), std::abs(clip.right[silent])) < heard) {
        ++silent;
    }
    return {.seconds = secondsIn(clip.frames()),
            .loudness = integratedLoudnessOf(clip),
            .truePeak = decibelsOf(truePeakOf(clip)),
            .leadingSilence = secondsIn(silent),
            .seam = isLoop && clip.frames() > 1 ? seamOf(clip) : 0,
            .firstSample = clip.frames() > 0
                               ? decibelsOf(std::max(std::abs(clip.left[0]), std::abs(clip.right[0])))
                               : -HUGE_VAL,
            .lowShare = shareBelow(clip, LOW_HERTZ),
            .partial = strongestPartialOf(clip),
            .ring = strongestPartialOf(clip, std::min(clip.frames(), framesIn(STRIKE) + silent)),
            .joins = isLoop ? std::optional(joinsOf(clip, secondsPerBar)) : std::nullopt};
}

}  // namespace quenzy::baker
