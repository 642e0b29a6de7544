/*
 * Looks symbols up by number or key and gathers the title's file names into one manifest without
 * duplicates. The manifest starts with the symbols' files and goes on with those of the media
 * groups.
 */
#include "Rules/SymbolSet.hpp"

#include <algorithm>
#include <stdexcept>

#include "Rules/Numbered.hpp"

namespace quenzy {
namespace {

// An empty name means that there is no such file. The first mention of a name fixes its place and
// its splash mark; a later mention changes neither.
void listOnce(std::vector<ContentFile>& files, const std::string& name, bool isSplash = false) {
    if (!name.empty() && std::ranges::find(files, name, &ContentFile::name) == files.end()) {
        files.push_back({name, isSplash});
    }
}

template <typename Entry>
void listFiles(std::vector<ContentFile>& files, const Entry& entry, bool isSplash) {
    // Only the still picture can carry the splash mark; the animation sheet and the sound are
    // listed without it.
    listOnce(files, entry.image, isSplash);
    if (entry.sprite) {
        listOnce(files, entry.sprite->sprite.name);
    }
    listOnce(files, entry.audio);
}

}  // namespace

const SymbolEntry& SymbolSet::mapDef(int num) const {
    // Number 1 is the first element. Number 0 turns into a huge unsigned index, which the bounds
    // check rejects.
    return numbered(symbols, num);
}

const SymbolEntry& SymbolSet::symbolMap(std::string_view key) const {
    const auto found = std::ranges::find(symbols, key, &SymbolEntry::key);
    if (found == symbols.end()) {
        throw std::out_of_range(folder + " has no symbol " + std::string(key));
    }
    return *found;
}

std::vector<ContentFile> SymbolSet::downloadContent() const {
    std::vector<ContentFile> files;
    for (const SymbolEntry& symbol : symbols) {
        listFiles(files, symbol, false);
    }
    for (const MediaGroup* group :
         {&extMap, &gameAudio, &reelSpinAudio, &gameGraphics, &bonusGame, &featureGame}) {
        for (const MediaEntry& entry : group->entries()) {
            listFiles(files, entry, entry.isSplash);
        }
    }
    return files;
}

}  // namespace quenzy
