#include "Baker/Sound/Studio.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "Baker/Sound/Biquad.hpp"
#include "Baker/Sound/Foley.hpp"
#include "Baker/Sound/Loudness.hpp"
#include "Baker/Sound/Master.hpp"
#include "Baker/Sound/Mp3.hpp"
#include "Baker/Sound/Reverb.hpp"

namespace quenzy::baker {
namespace {

constexpr double LAYER_WINDOW = 0.15;  // seconds; short, so that a click is weighed fairly against a chord
constexpr double SILENCE = -120;       // LUFS
constexpr double TAIL_END = -50;       // dB below the peak
constexpr double RUMBLE_HERTZ = 35;
constexpr double LONGEST_FADE = 0.5;  // seconds
constexpr double FADE_SHARE = 0.2;

/// The players of one score. They start afresh, so no score can colour the next.
class Take {
public:
    Take(const Score& score, std::mutex& bankLock)
        : score_(score), orchestra_(bankLock), foley_(score.fileName) {}

    void add(const Layer& layer, Clip& mix) {
        const Clip clip =
            std::visit([&](const auto& source) { return play(source, layer.swell); }, layer.source);
        const double loudness = loudnessOf(clip, LAYER_WINDOW);
        if (loudness < SILENCE) {
            throw ScoreError("the layer is silent");
        }
        mix.mix(clip, framesIn(layer.start), gainOf(layer.level - loudness), layer.pan);
    }

private:
    Clip play(const Track& track, const Curve& swell) {
        Clip clip = orchestra_.play(track, score_.secondsPerBeat());
        const Note& last = track.notes.back();
        clip.shape(swell, framesIn((last.start + last.length) * score_.secondsPerBeat()));
        return clip;
    }

    Clip play(const Effect& effect, const Curve& swell) {
        Clip clip = foley_.play(effect);
        clip.shape(swell, clip.frames());
        return clip;
    }

    const Score& score_;
    Orchestra orchestra_;
    Foley foley_;
};

Clip mixLayers(const Score& score, std::mutex& bankLock) {
    if (score.layers.empty()) {
        throw ScoreError(fmt::format("{}: the sound has no layers", score.origin));
    }
    Take take(score, bankLock);
    Clip mix;
    for (const Layer& layer : score.layers) {
        try {
            take.add(layer, mix);
        } catch (const ScoreError& error) {
            throw ScoreError(fmt::format("{}: {}", layer.origin, error.what()));
        }
    }
    return mix;
}

void cutRumble(std::vector<float>& channel) {
    Biquad filter(Biquad::highPass(RUMBLE_HERTZ, 0.7));
    for (float& sample : channel) {
        sample = static_cast<float>(filter(sample));
    }
}

void endSoftly(Clip& clip, std::optional<double> length) {
    const std::size_t audible = clip.framesAbove(clip.peak() * gainOf(TAIL_END));
    clip.resize(length ? std::min(audible, framesIn(*length)) : audible);
    clip.fadeOut(framesIn(std::min(LONGEST_FADE, FADE_SHARE * secondsIn(clip.frames()))));
}

/// A sound that plays with an animation must have ended when the animation does, or it is cut off.
void checkFitsAnimation(const Clip& clip, const Score& score) {
    constexpr double TOLERANCE = 0.001;  // seconds
    // As it is heard: after the silence with which the file begins.
    const double heard = secondsIn(clip.frames() + MP3_LEAD);
    if (score.longest && heard > *score.longest + TOLERANCE) {
        throw ScoreError(
            fmt::format("{}: {} lasts {:.2f} s, but the animation that it plays with ends after {:.2f} s",
                        score.origin, score.fileName, heard, *score.longest));
    }
}

Playback playbackOf(const Score& score) {
    return score.loop ? Playback::Looped : Playback::Once;
}

/// What a finished sound must be, or it is not one that a player should hear.
void checkAims(const Clip& clip, const Score& score) {
    constexpr double FIRST_SAMPLE = -60;  // dBFS; a sound that begins louder begins on a step
    constexpr double MOST_BELOW_250_HERTZ = 0.5;
    constexpr double PITCHED = 0.3;  // of the energy in one partial: the sound is heard as a note
    constexpr double OFF_TUNE = 10;  // cents
    // dB; the least change of level that the ear tells from none. A steady texture, such as a ratchet's
    // clicks, steps by about as much at any moment, a bar line or the join.
    constexpr double UNHEARD_STEP = 1;
    const Measurement heard = measure(clip, playbackOf(score), score.secondsPerBar);
    const auto fail = [&](const std::string& why) {
        throw ScoreError(fmt::format("{}: {} {}", score.origin, score.fileName, why));
    };
    if (!score.loop && heard.firstSample > FIRST_SAMPLE) {
        fail(fmt::format("begins at {:.0f} dBFS, on a step", heard.firstSample));
    }
    if (!score.mayBoom && heard.lowShare > MOST_BELOW_250_HERTZ) {
        fail(fmt::format("has {:.0f} % of its energy below 250 Hz, a boom", heard.lowShare * 100));
    }
    // Its strike, which the whole sound's spectrum weighs most, and its ring, which the ear holds.
    for (const auto& [partial, what] :
         {std::pair{heard.partial, "strikes"}, std::pair{heard.ring, "rings"}}) {
        if (partial && partial->share >= PITCHED && std::abs(centsOffTune(partial->hertz)) > OFF_TUNE) {
            fail(fmt::format("{} at {:.1f} Hz, {:+.0f} cents off tune", what, partial->hertz,
                             centsOffTune(partial->hertz)));
        }
    }
    if (const auto& joins = heard.joins; joins && (joins->join > std::max(joins->highest, UNHEARD_STEP) ||
                                                   joins->join < std::min(joins->lowest, -UNHEARD_STEP))) {
        fail(fmt::format("steps {:+.1f} dB where it begins again, but {:+.1f} to {:+.1f} dB at its bar lines",
                         joins->join, joins->lowest, joins->highest));
    }
}

}  // namespace

Clip Studio::perform(const Score& score) const {
    Clip clip = mixLayers(score, bankLock_);
    addReverb(clip, score.room);
    cutRumble(clip.left);
    cutRumble(clip.right);
    if (score.loop) {
        clip.wrap(framesIn(*score.loop));
    } else {
        endSoftly(clip, score.length);
    }
    checkFitsAnimation(clip, score);
    master(clip, score.loudness, playbackOf(score));
    return clip;
}

std::string Studio::record(const Score& score) const {
    const Clip clip = perform(score);
    checkAims(clip, score);
    return encodeMp3(clip, playbackOf(score));
}

}  // namespace quenzy::baker
