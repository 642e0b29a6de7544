/*
 * Supplies the reel window, the reel strips and the multipliers that two titles share.
 */
#include "Titles/Data/Twins.hpp"

namespace quenzy {

ReelGeometry twinGeometry() {
    return fiveReels(205, 122, {51, 191, 331, 470, 611}, 136);
}

// One strip per reel, of different lengths: the first has 23 stops and the third 28, so a position
// is only meaningful together with its reel.
StripTable twinStrips() {
    // clang-format off
    return {
        { 5,  8,  1,  6,  4,  9,  7,  8, 10, 13,  5,  9, 13,  3,  7,  6, 13,  9,  2,  8,  3,  6,  4},
        { 5,  9,  4,  2,  3, 13,  4,  8,  1,  7,  9,  3,  8,  2, 13,  7,  6,  3,  8,  5,  6,  7, 13,  1,  6},
        { 5,  8,  7,  9,  2, 13,  5,  9, 12,  4,  1,  6,  4,  1,  7,  8,  1,  6,  5,  9,  3,  8,  4,  3,  8,
          9,  3, 13},
        { 7,  8, 13,  4,  9,  3, 13,  9,  6,  4,  8,  3,  9,  7, 13,  1,  6,  5,  9,  7,  6,  2,  8,  5,  6,
          3, 13},
        { 5,  8,  2,  7,  8, 11, 13,  6,  1, 13,  3,  9,  4,  6,  5, 13, 11,  8,  4,  6,  7,  9,  3,  8,  9,
          7},
    };
    // clang-format on
}

// The choice plays no part. The multipliers run from 3 to 8 and then jump to 10, leaving out 9.
BonusLogic::Awards MultiplierBonusLogic::firstAwards(BonusChoice /*choice*/) const {
    return awardsOfMultipliers({3, 4, 5, 6, 7, 8, TWIN_TOP_MULTIPLIER}, 0);
}

}  // namespace quenzy
