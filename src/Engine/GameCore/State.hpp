#pragma once

#include <string>

#include "Platform/Core/EnumName.hpp"

namespace quenzy {

/// Where a title stands in its play. The endings: `_RS` a regular spin, `_DU` the gamble, `_BG` the
/// bonus game, `_FG` a feature game, `_NOSPIN` a cut-short animation that starts no new game.
enum class State {
    INIT = 1,
    TOGGLE_BET_PRESSED,
    TOGGLE_BET_OPEN,
    TOGGLE_BET_CLOSE,
    CLOSE_BET_SPIN,
    SPIN_PRESSED,
    SND_SERVER_RS,
    SPIN_REELS_RS,
    WINLINE_ACTIVE,
    ANIMATE_SYMBOLS,
    CANCEL_ANIMATION,
    HIDE_WINLINE,
    HIDE_ANIMATED_WINLINE,
    ANIMATE_READY,
    SHOW_CHOICES,
    SHOW_CHOICES_FG,
    SHOW_DOUBLE_UP,
    DOUBLE_UP_OPEN,
    TAKE_HALF,
    DOUBLE_UP_CLOSE,
    SND_SERVER_DU,
    WIN_DU,
    LOOSE_DU,
    SHOW_BONUS,
    BONUS_GAME_OPEN,
    SND_SERVER_BG,
    SHOW_WIN_BG,
    OPEN_FEATURE_GAME,
    FEATURE_GAME_READY,
    SND_SERVER_FG,
    CHECK_GAMES_FG,
    SHOW_WIN_FG_CLOSED,
    SPIN_REELS_FG,
    ANIMATE_READY_FG,
    WINLINE_ACTIVE_FG,
    ANIMATE_SYMBOLS_FG,
    CANCEL_ANIMATION_FG,
    HIDE_ANIMATED_WINLINE_FG,
    EXIT,
    WIN_FEATURE_GAME,
    CANCEL_ANIMATION_NOSPIN,
    CANCEL_ANIMATION_FG_NOSPIN,
    PURCHASE,
    DOUBLE_UP_NEWCARD,
};

/// The states that a title adds follow the engine's: `constexpr State SEAL_KISS = titleState(1);`
constexpr State titleState(int number) {
    return static_cast<State>(static_cast<int>(State::DOUBLE_UP_NEWCARD) + number);
}

/// As written in the source: "SPIN_PRESSED", or "titleState(1)".
inline std::string stateName(State state) {
    const int past = static_cast<int>(state) - static_cast<int>(State::DOUBLE_UP_NEWCARD);
    return past > 0 ? "titleState(" + std::to_string(past) + ")" : std::string(enumName(state));
}

}  // namespace quenzy
