/*
 * Fills the symbol set with Bravlet's reel geometry, symbols, sounds and pictures through one
 * builder that writes into the object under construction. The names registered here are the keys
 * by which other code asks for files, such as the beam and badge names in the line places.
 */
#include "Titles/Bravlet/Data/SymbolsBravlet.hpp"

#include <fmt/core.h>

#include "Titles/Data/SymbolSetBuilder.hpp"

namespace quenzy {
namespace {

// Has to match the number of entries in BRAVLET_LINE_PLACES, whose badges need the pictures that
// the loop below adds.
constexpr int LINES = 5;

ReelGeometry threeWideReels() {
    return {.numberOfReels = 3,
            .reelWindowTop = 190,
            .reelWindowLeft = 182,
            .reelWindowLeftOffset = 217,
            .symbolWidth = 180,
            .symbolHeight = 110};
}

}  // namespace

SymbolsBravlet::SymbolsBravlet() {
    SymbolSetBuilder add(*this, "Bravlet", ContentDir::Documents, threeWideReels());
    add.symbols({
        {"cherry", "rsym0"},
        {"lemon", "rsym1"},
        {"orange", "rsym2"},
        {"plum", "rsym3"},
        {"bell", "rsym4"},
        {"grape", "rsym5"},
        {"melon", "rsym6"},
        {"seven", "rsym7"},
        {"star", "rsym8"},
    });
    add.fillers("12", {"1", "121", "12211"});
    add.sounds(gameAudio, {{"welcome", "welcome"}});
    add.lobbyTile();
    add.pictures(gameGraphics, {
                                   {"background", "back"},
                                   {"winTable", "wtable"},
                                   {"gameRules", "wtable2"},
                                   {"markerShort", "winframe1"},
                                   {"markerLong", "winframe2"},
                                   {"winline1", "winline1"},
                                   {"winline2", "winline2"},
                               });
    for (int line = 1; line <= LINES; ++line) {
        const std::string sound = fmt::format("win{}", line);
        add.sounds(gameAudio, {{sound, sound}});
        add.pictures(gameGraphics, {{fmt::format("wl{}Number", line), fmt::format("wsym{}", line - 1)}});
    }
}

}  // namespace quenzy
