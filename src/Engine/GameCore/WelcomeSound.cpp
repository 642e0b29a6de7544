/*
 * Loads and plays one sound on construction and keeps its name, by which both the end of playback
 * and the destructor dispose of it.
 */
#include "Engine/GameCore/WelcomeSound.hpp"

#include "Engine/GameCore/TitleFiles.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy {

WelcomeSound::WelcomeSound(const SymbolSet& symbols) : name_(symbols.gameAudio.audio("welcome")) {
    AudioManager::loadSound({name_, folderOf(symbols)});
    AudioManager::play(name_, {.onComplete = scope_.bind([this] { AudioManager::dispose(name_); })});
}

WelcomeSound::~WelcomeSound() {
    AudioManager::dispose(name_);
}

}  // namespace quenzy
