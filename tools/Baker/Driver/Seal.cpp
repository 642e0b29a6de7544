/*
 * Lists the files that the game needs, judges whether a baked one is fit, and writes the digests
 * of the content. needsOfTheGame joins the app's own pictures, sounds and fonts with the downloads
 * of the titles, and adds the cell layout where a file is a sprite sheet. faultOf checks one such
 * need against a folder, while writeDigestList goes by what lies in the content folder and not by
 * the needs.
 */
#include "Baker/Driver/Seal.hpp"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>

#include "Baker/Driver/Files.hpp"
#include "Baker/Driver/Sources.hpp"
#include "Platform/Scene/Font.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy::baker {

namespace fs = std::filesystem;

namespace {

// Empty for a file that no sprite uses. If several sprites share the name, the last one found
// counts.
std::optional<SheetRecord> sheetIn(const SymbolSet& set, const std::string& name) {
    std::optional<SheetRecord> found;
    const auto search = [&](const auto& entries) {
        for (const auto& entry : entries) {
            if (entry.sprite && entry.sprite->sprite.name == name) {
                found = entry.sprite->sprite;
            }
        }
    };
    search(set.symbols);
    search(set.gameGraphics.entries());
    search(set.bonusGame.entries());
    search(set.featureGame.entries());
    return found;
}

std::vector<Need> needsOfTheCatalogue() {
    const GameCoreFiles files;
    const GameCoreFiles::Sheet& coins = files.purchase.coinSprite;
    const SheetRecord coinSheet{coins.image, coins.frameCount, coins.cellWidth, coins.cellHeight};
    std::vector<Need> needs;
    for (const auto& names : {files.allPictures(), files.allSounds()}) {
        for (const std::string& name : names) {
            // The coin is the one picture here that is checked for its cells.
            needs.push_back({resource(name), name == coins.image ? std::optional(coinSheet) : std::nullopt});
        }
    }
    for (const Font font : ALL_FONTS) {
        needs.push_back({resource(fmt::format("fonts/{}", faceOf(font).file))});
    }
    return needs;
}

/// The width and the height stand at fixed places of a PNG file, as big-endian numbers.
std::pair<int, int> sizeOfPng(const std::string& bytes) {
    // Reads the lower two bytes of a four-byte number, which is enough for sides up to 65,535. A
    // file shorter than 24 bytes makes at() throw.
    const auto numberAt = [&](std::size_t place) {
        return static_cast<unsigned char>(bytes.at(place + 2)) << 8 |
               static_cast<unsigned char>(bytes.at(place + 3));
    };
    return {numberAt(16), numberAt(20)};
}

}  // namespace

std::vector<Need> needsOfTheGame() {
    std::vector<Need> needs = needsOfTheCatalogue();
    for (const TitleData& title : allTitleData()) {
        const TitleRules rules = title.makeRules();
        for (const ContentFile& file : rules.symbols->downloadContent()) {
            needs.push_back({titleFile(rules.symbols->folder, file.name), sheetIn(*rules.symbols, file.name),
                             rules.symbols->folder});
        }
    }
    return needs;
}

std::optional<std::string> faultOf(const Need& need, const fs::path& folder) {
    if (!fs::exists(folder / need.output.path)) {
        return "is missing";
    }
    if (const auto& sheet = need.sheet) {
        const auto [width, height] = sizeOfPng(readFile(folder / need.output.path));
        const auto cells = fmt::format("{} cells of {} x {}", sheet->numberOfSprites, sheet->spriteWidth,
                                       sheet->spriteHeight);
        // Counts whole cells: 500 x 100 holds 5 * 2 = 10 cells of 100 x 50. A width of 510 still
        // gives 5 columns, and is caught by the remainder below. The cell sides must not be zero.
        if (width / sheet->spriteWidth * (height / sheet->spriteHeight) < sheet->numberOfSprites) {
            return "is too small for " + cells;
        }
        // The game counts the columns from the width, so a sheet of other cells would show cut frames.
        if (width % sheet->spriteWidth != 0 || height % sheet->spriteHeight != 0) {
            return fmt::format("is {} x {}, which does not divide into {}", width, height, cells);
        }
    }
    return std::nullopt;
}

void writeDigestList(const fs::path& folder) {
    // The iterator would throw if the folder were not there.
    fs::create_directories(folder / "content");
    std::map<std::string, std::string> digests;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "content")) {
        if (entry.is_regular_file()) {
            // Keyed by the bare file name. The map sorts the names, so the list does not depend on
            // the order in which the folder is read.
            digests[entry.path().filename()] = sha1(readFile(entry));
        }
    }
    std::string list;
    for (const auto& [name, digest] : digests) {
        list += digest + "  " + name + "\n";
    }
    writeFile(folder / resource("digests.sha1").path, list);
}

}  // namespace quenzy::baker
