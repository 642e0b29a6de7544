#include "Soak/StateNames.hpp"

#include <array>

#include <fmt/format.h>

namespace quenzy::soak {
namespace {

constexpr std::array<const char*, ENGINE_STATES> NAMES{
    "INIT",
    "TOGGLE_BET_PRESSED",
    "TOGGLE_BET_OPEN",
    "TOGGLE_BET_CLOSE",
    "CLOSE_BET_SPIN",
    "SPIN_PRESSED",
    "SND_SERVER_RS",
    "SPIN_REELS_RS",
    "WINLINE_ACTIVE",
    "ANIMATE_SYMBOLS",
    "CANCEL_ANIMATION",
    "HIDE_WINLINE",
    "HIDE_ANIMATED_WINLINE",
    "ANIMATE_READY",
    "SHOW_CHOICES",
    "SHOW_CHOICES_FG",
    "SHOW_DOUBLE_UP",
    "DOUBLE_UP_OPEN",
    "TAKE_HALF",
    "DOUBLE_UP_CLOSE",
    "SND_SERVER_DU",
    "WIN_DU",
    "LOOSE_DU",
    "SHOW_BONUS",
    "BONUS_GAME_OPEN",
    "SND_SERVER_BG",
    "SHOW_WIN_BG",
    "OPEN_FEATURE_GAME",
    "FEATURE_GAME_READY",
    "SND_SERVER_FG",
    "CHECK_GAMES_FG",
    "SHOW_WIN_FG_CLOSED",
    "SPIN_REELS_FG",
    "ANIMATE_READY_FG",
    "WINLINE_ACTIVE_FG",
    "ANIMATE_SYMBOLS_FG",
    "CANCEL_ANIMATION_FG",
    "HIDE_ANIMATED_WINLINE_FG",
    "EXIT",
    "WIN_FEATURE_GAME",
    "CANCEL_ANIMATION_NOSPIN",
    "CANCEL_ANIMATION_FG_NOSPIN",
    "PURCHASE",
    "DOUBLE_UP_NEWCARD",
};

}  // namespace

std::string nameOf(State state) {
    const int number = static_cast<int>(state);
    if (number >= 1 && number <= ENGINE_STATES) {
        return NAMES[static_cast<std::size_t>(number - 1)];
    }
    return fmt::format("TITLE_STATE_{}", number - ENGINE_STATES);
}

}  // namespace quenzy::soak
