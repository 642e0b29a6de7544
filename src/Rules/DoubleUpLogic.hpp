#pragma once

#include "Rules/Credits.hpp"
#include "Rules/Dice.hpp"

namespace quenzy {

/// The outcome of one gamble.
struct DoubleUpResult {
    Credits doubleUpWin;  ///< Twice the stake, or nothing.
};

/// Draws the red/black gamble: an even chance, whichever colour the player picked.
class DoubleUpLogic {
public:
    [[nodiscard]] static DoubleUpResult getDoubleUp(Credits win, Dice& dice);
};

}  // namespace quenzy
