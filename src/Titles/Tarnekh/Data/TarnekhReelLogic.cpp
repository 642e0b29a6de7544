/*
 * Holds Tarnekh's five reel strips and passes them to ReelLogic, which does the rest.
 */
#include "Titles/Tarnekh/Data/TarnekhReelLogic.hpp"

namespace quenzy {
namespace {

// One row for each reel, and the lengths differ: the first has 29 stops and the last 43. The
// values run from 1 to 13, and 9 stands once on every strip.
StripTable strips() {
    // clang-format off
    return {
        {12, 10, 11,  8,  5,  6,  4, 10, 11, 13,  2,  6,  2,  1,  9,  7,  5,  6,  4,  8,  3, 10,  5, 13,  4,
          6, 10,  3,  7},
        { 8,  4,  7,  3,  1, 10,  5, 13,  8, 11, 10,  1, 12,  8,  5, 10,  2,  6, 11,  8, 10,  7,  9, 10, 11,
          8,  4,  7,  2,  1},
        {11,  7, 13,  6,  2,  1, 13,  6,  5,  1, 13,  3,  6,  7,  4, 13,  6,  5,  7, 13,  9,  6,  1, 12,  8,
          6,  3, 13, 10,  6},
        { 3,  8,  6,  4,  7, 10,  4,  8, 13, 11,  7,  8,  3,  1, 12, 10,  4,  7,  2,  8,  5,  1,  4,  7,  9,
         13,  2,  1, 11,  7},
        {11,  6,  5,  1,  3,  8, 11,  6,  9, 10,  2, 13,  5,  6, 12,  7,  2, 13,  5, 10, 12,  8,  4,  1,  2,
         10, 11,  7,  4,  1,  3,  6, 11, 10,  4,  7,  2,  1,  3, 13, 11,  5,  4},
    };
    // clang-format on
}

}  // namespace

// Both strip arguments get equal tables, so a change in `strips` reaches both.
TarnekhReelLogic::TarnekhReelLogic(const SymbolSet& symbols) : ReelLogic(symbols, strips(), strips()) {}

}  // namespace quenzy
