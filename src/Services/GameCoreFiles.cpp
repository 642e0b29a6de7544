/*
 * Builds the file names of the shared media from a folder and a name, and joins the names that the
 * groups have noted into one list of pictures and one of sounds. Both lists walk groups(), while
 * the multiplier overlays belong to no group and are added to the pictures by number.
 */
#include "Services/GameCoreFiles.hpp"

#include <set>
#include <stdexcept>

#include <fmt/core.h>

namespace quenzy {

using File = GameCoreFiles::File;

// picture("GameCore", "spin") gives "GameCore_Media_GFX_spin.png".
File GameCoreFiles::picture(std::string_view folder, std::string_view name) {
    return fmt::format("{}_Media_GFX_{}.png", folder, name);
}

File GameCoreFiles::sound(std::string_view folder, std::string_view name) {
    return fmt::format("{}_Media_Audio_{}.mp3", folder, name);
}

std::vector<File> GameCoreFiles::numberedSounds(std::string_view stem, int count) {
    std::vector<File> files;
    // Numbers start at 1 and include `count`; a count of zero or less gives an empty list.
    for (int number = 1; number <= count; ++number) {
        files.push_back(sound("GameCore", fmt::format("{}{}", stem, number)));
    }
    return files;
}

File GameCoreFiles::multiMap(int multiplier) {
    if (multiplier < MIN_MULTIPLIER || multiplier > MAX_MULTIPLIER) {
        throw std::out_of_range(fmt::format("no overlay for the multiplier {}", multiplier));
    }
    return picture("GameCore", fmt::format("winx{}", multiplier));
}

// The pointers lead into this object and are good only while it lives. A new group has to be
// entered here by hand, or both lists miss it.
std::vector<const GameCoreFiles::FileGroup*> GameCoreFiles::groups() const {
    return {&ui,
            &resourceLoader,
            &doubleUp,
            &splashScreen,
            &helpScreen,
            &infoScreen,
            &geoLocate,
            &options,
            &purchase,
            &mysteryReveal,
            &loadScreen,
            &particles,
            &audioPathGameUi,
            &audioPath,
            &audioPathDoubleUp,
            &audioPathEffects};
}

std::vector<File> GameCoreFiles::allPictures() const {
    // The set drops a name that two members share, as glowBlack and glowRed do, and leaves the
    // result sorted.
    std::set<File> files;
    for (const FileGroup* group : groups()) {
        files.insert(group->pictures().begin(), group->pictures().end());
    }
    for (int multiplier = MIN_MULTIPLIER; multiplier <= MAX_MULTIPLIER; ++multiplier) {
        files.insert(multiMap(multiplier));
    }
    return {files.begin(), files.end()};
}

std::vector<File> GameCoreFiles::allSounds() const {
    // Keeps the order of the groups and drops no repeats, so each sound is listed once only while
    // no two members name the same one.
    std::vector<File> files;
    for (const FileGroup* group : groups()) {
        files.insert(files.end(), group->sounds().begin(), group->sounds().end());
    }
    return files;
}

}  // namespace quenzy
