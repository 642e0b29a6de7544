#pragma once

#include "Platform/Ui/Button.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy {

/// The usual button of the lobby and its overlays: it clicks when pressed, and takes a touch that is
/// cancelled on it for a release.
inline Button clickButton(const GameCoreFiles& gameCoreRes, std::function<void()> onClick) {
    return {.onPress = [sound = gameCoreRes.audioPathGameUi.buttonClick] { AudioManager::play(sound); },
            .onClick = std::move(onClick),
            .clicksOnCancel = true};
}

}  // namespace quenzy
