#include "Titles/Common/PlayThen.hpp"

#include "Services/Util/AudioManager.hpp"

namespace quenzy {
namespace {

/// Long enough to take in what the sound would have gone with.
constexpr Millis SILENT_PAUSE = 2s;

}  // namespace

void playThen(Scope& scope, std::string_view sound, const std::function<void()>& next) {
    if (!AudioManager::play(sound, {.onComplete = scope.bind(next)})) {
        scope.after(SILENT_PAUSE, next);
    }
}

}  // namespace quenzy
