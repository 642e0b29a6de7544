/*
 * Resolves a title's file names to its folder and loads or prefetches them for one component. The
 * `keep` methods record what they load, for release with the object; the `prefetch` methods record
 * nothing here.
 */
#include "Engine/GameCore/TitleFiles.hpp"

#include "Platform/Audio/Audio.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy {

Folder folderOf(const SymbolSet& symbols) {
    return symbols.baseDir == ContentDir::Resources ? Folder::Resources : Folder::Documents;
}

TitleFiles::~TitleFiles() {
    // Sounds are disposed of by name, once for each `keepSound` call that had one; the pictures go
    // with their leases.
    for (const std::string& sound : sounds_) {
        AudioManager::dispose(sound);
    }
}

FileRef TitleFiles::keepPicture(const std::string& name) {
    pictures_.push_back(Textures::getInstance().picture((*this)[name]));
    return (*this)[name];
}

void TitleFiles::prefetch(const std::string& name) const {
    Textures::getInstance().prefetch((*this)[name]);
}

void TitleFiles::prefetch(const MediaGroup& group) const {
    for (const MediaEntry& entry : group.entries()) {
        // An animated entry counts by its sheet, even if it also names a still; an entry with
        // neither is skipped.
        if (const std::string& name = entry.sprite ? entry.sprite->sprite.name : entry.image; !name.empty()) {
            prefetch(name);
        }
    }
}

void TitleFiles::prefetchSounds(std::initializer_list<const MediaGroup*> groups) const {
    for (const MediaGroup* group : groups) {
        for (const MediaEntry& entry : group->entries()) {
            if (!entry.audio.empty()) {
                Audio::getInstance().prefetchSound((*this)[entry.audio]);
            }
        }
    }
}

std::string TitleFiles::keepSound(const std::string& name) {
    if (!name.empty()) {
        AudioManager::loadSound((*this)[name]);
        // Noted only after loading, so a load that throws leaves no name to dispose of.
        sounds_.push_back(name);
    }
    return name;
}

}  // namespace quenzy
