#include "Engine/Reels/ReelSounds.hpp"

#include <utility>

#include "Platform/System/Random.hpp"
#include "Platform/Time/Timeline.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy {
namespace {

constexpr int CLASSIC_REELS = 3;
constexpr Millis FADE_OUT_TIME = 100ms;
constexpr Millis ANTICIPATION_FADE_IN = 200ms;
/// Quick-stopped reels stop a frame apart and turbo's in one frame; reels in a spin's own rhythm stop
/// about 190 ms apart, and each is heard.
constexpr Millis STOPS_HEARD_AS_ONE = 50ms;

}  // namespace

ReelSounds::ReelSounds(const SymbolSet& symbols, const GameCoreRes& res, const OptionSettings& options)
    : options_(options), files_(symbols), anticipation_(res.audioPathGameUi.scatterBurnDown) {
    const auto& shared = res.audioPathGameUi;
    const bool classic = symbols.geometry.numberOfReels <= CLASSIC_REELS;
    regularSpins_ = classic ? shared.reelStart : shared.reelStart_new;
    plainStop_ = classic ? shared.reelStopOld : shared.reelStop;

    // A three-reel machine loads none of the title's own stop sounds: a reel that would play one is silent.
    const auto own = [&](std::string_view key) {
        return !classic && symbols.gameAudio.contains(key) ? files_.keepSound(symbols.gameAudio.audio(key))
                                                           : "";
    };
    scatterStop_ = own("reelStopScatter");
    wildStop_ = own("reelStopWild");
    for (const MediaEntry& entry : symbols.reelSpinAudio.entries()) {
        featureSpins_.push_back(files_.keepSound(entry.audio));
    }
}

void ReelSounds::startSpin(SpinKind kind) {
    const bool feature = kind == SpinKind::Feature && !featureSpins_.empty();
    const auto& sounds = feature ? featureSpins_ : regularSpins_;
    soundFileSpinReels_ = numbered(sounds, Random::between(1, lastNumber(sounds)));
    if (options_.sound) {
        AudioManager::play(soundFileSpinReels_, {.loops = feature ? 0 : LOOP_FOREVER});
    }
}

void ReelSounds::playReelStop(const ReelColumn& column) {
    if (!options_.sound) {
        return;
    }
    if (column.shows(&SymbolEntry::wild)) {
        playStop(wildStop_);
    } else {
        playStop(column.shows(&SymbolEntry::scatter) ? scatterStop_ : plainStop_);
    }
}

void ReelSounds::playStop(const std::string& sound) {
    const Millis now = Timeline::now();
    // Measured from the last reel that asked, so that a whole run of quick-stopped reels makes one stop.
    const auto [last, isFirst] = stopsAsked_.try_emplace(sound, now);
    if (isFirst || now - std::exchange(last->second, now) >= STOPS_HEARD_AS_ONE) {
        AudioManager::play(sound);
    }
}

void ReelSounds::startAnticipation() const {
    if (options_.sound) {
        AudioManager::fadeOut(soundFileSpinReels_, FADE_OUT_TIME);
        AudioManager::play(anticipation_, {.fadeIn = ANTICIPATION_FADE_IN});
    }
}

void ReelSounds::endAnticipation() const {
    AudioManager::fadeOut(anticipation_, FADE_OUT_TIME);
}

void ReelSounds::endSpin() const {
    AudioManager::fadeOut(soundFileSpinReels_, FADE_OUT_TIME);
    endAnticipation();
}

}  // namespace quenzy
