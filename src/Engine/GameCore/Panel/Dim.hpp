#pragma once

namespace quenzy {

/// A game panel's input situation: which controls are dimmed, and which presses count.
enum class DIM {
    ALL = 1,     ///< A bonus game is running.
    SPIN,        ///< A game is running.
    BET,         ///< The bet sliders are out.
    NOTHING,     ///< Idle.
    BONUS_GAME,  ///< Only SPIN is lit.
};

}  // namespace quenzy
