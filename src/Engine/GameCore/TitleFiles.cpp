#include "Engine/GameCore/TitleFiles.hpp"

#include "Services/Util/AudioManager.hpp"

namespace quenzy {

Folder folderOf(const SymbolSet& symbols) {
    return symbols.baseDir == ContentDir::Resources ? Folder::Resources : Folder::Documents;
}

TitleFiles::~TitleFiles() {
    for (const std::string& sound : sounds_) {
        AudioManager::dispose(sound);
    }
}

FileRef TitleFiles::keepPicture(const std::string& name) {
    pictures_.push_back(Textures::getInstance().picture((*this)[name]));
    return (*this)[name];
}

std::string TitleFiles::keepSound(const std::string& name) {
    if (!name.empty()) {
        AudioManager::loadSound((*this)[name]);
        sounds_.push_back(name);
    }
    return name;
}

}  // namespace quenzy
