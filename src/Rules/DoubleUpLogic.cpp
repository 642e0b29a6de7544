/*
 * Settles a gamble with one roll: 1 doubles the stake, 2 loses it.
 */
#include "Rules/DoubleUpLogic.hpp"

namespace quenzy {

DoubleUpResult DoubleUpLogic::getDoubleUp(Credits win, Dice& dice) {
    const bool won = dice.roll(1, 2) == 1;
    return {.doubleUpWin = won ? 2 * win : Credits::zero()};
}

}  // namespace quenzy
