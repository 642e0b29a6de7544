/*
 * Fills the symbol set with Chezzaro's five-reel geometry, animated symbols, sounds and pages
 * through one builder that writes into the object under construction.
 */
#include "Titles/Chezzaro/Data/SymbolsChezzaro.hpp"

#include "Titles/Data/SymbolSetBuilder.hpp"

namespace quenzy {
namespace {

using enum SymbolSetBuilder::Kind;

}  // namespace

SymbolsChezzaro::SymbolsChezzaro() {
    // The five positions step by 140, the same figure as the last argument, so the two have to
    // change together.
    SymbolSetBuilder add(*this, "Chezzaro", ContentDir::Documents,
                         fiveReels(203, 126, {53, 193, 333, 473, 613}, 140));
    // Orange, lemon and cherry share one sound name, and scatter alone carries the Scatter kind.
    add.symbols({
        {"seven", "symseven", {"aniseven", 10, 1000, 5}, "sevens"},
        {"melon", "symmelon", {"animelon", 10, 1000, 3}, "melons"},
        {"grape", "symgrape", {"anigrape", 10, 900, 2}, "grapes"},
        {"plum", "symplum", {"aniplum", 10, 900, 2}, "plums"},
        {"orange", "symorange", {"aniorange", 10, 900, 2}, "lowFruits"},
        {"lemon", "symlemon", {"anilemon", 10, 900, 2}, "lowFruits"},
        {"cherry", "symcherry", {"anicherry", 10, 900, 2}, "lowFruits"},
        {"scatter", "symscatter", {"aniscatter", 10, 900, 2}, "scatters", Scatter},
    });
    add.standardFillers();
    add.sounds(gameAudio, {{"welcome", "welcome"}, {"reelStopScatter", "reelstopscatter"}});
    add.lobbyTile();
    add.pages({.slot = "back_cut"});
}

}  // namespace quenzy
