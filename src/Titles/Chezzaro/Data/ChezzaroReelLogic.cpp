/*
 * Supplies five strips of 25 entries, one for each reel, and hands them to ReelLogic.
 */
#include "Titles/Chezzaro/Data/ChezzaroReelLogic.hpp"

namespace quenzy {
namespace {

// Entries run from 1 to 8, and SymbolsChezzaro registers eight symbols. The 8 stands once on each
// of the first four strips and twice on the fifth.
StripTable strips() {
    // clang-format off
    return {
        { 5,  5,  5,  4,  1,  4,  4,  4,  3,  1,  3,  3,  8,  6,  6,  6,  7,  7,  7,  6,  6,  2,  2,  5,  2},
        { 6,  6,  6,  2,  2,  1,  2,  7,  7,  7,  7,  8,  4,  4,  4,  4,  5,  5,  5,  3,  5,  3,  3,  6,  1},
        { 2,  2,  4,  2,  4,  4,  4,  3,  3,  6,  3,  6,  6,  6,  1,  6,  7,  7,  7,  8,  5,  5,  5,  1,  5},
        { 2,  2,  1,  5,  5,  5,  5,  1,  5,  4,  4,  4,  8,  3,  3,  6,  6,  6,  7,  6,  7,  7,  3,  4,  4},
        { 6,  6,  6,  1,  2,  5,  8,  5,  5,  5,  8,  5,  4,  4,  4,  6,  1,  7,  7,  7,  3,  3,  1,  4,  4},
    };
    // clang-format on
}

}  // namespace

ChezzaroReelLogic::ChezzaroReelLogic(const SymbolSet& symbols) : ReelLogic(symbols, strips()) {}

}  // namespace quenzy
