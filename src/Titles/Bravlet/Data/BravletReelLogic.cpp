/*
 * Supplies three strips of 25 entries, one for each of the title's three reels, and hands them to
 * ReelLogic.
 */
#include "Titles/Bravlet/Data/BravletReelLogic.hpp"

namespace quenzy {
namespace {

// Entries run from 1 to 9, and SymbolsBravlet registers nine symbols.
StripTable strips() {
    // clang-format off
    return {
        { 9,  1,  3,  3,  3,  3,  8,  6,  6,  2,  2,  2,  2,  7,  7,  6,  4,  4,  4,  5,  5,  1,  4,  1,  1},
        { 9,  4,  4,  4,  4,  2,  5,  1,  1,  1,  8,  1,  4,  3,  3,  3,  7,  3,  1,  2,  2,  2,  6,  3,  7},
        { 9,  1,  3,  3,  7,  3,  6,  6,  2,  2,  2,  4,  6,  7,  4,  4,  4,  4,  8,  5,  5,  1,  4,  1,  1},
    };
    // clang-format on
}

}  // namespace

BravletReelLogic::BravletReelLogic(const SymbolSet& symbols) : ReelLogic(symbols, strips()) {}

}  // namespace quenzy
