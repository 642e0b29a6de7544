#pragma once

#include "Platform/Core/Dispatcher.hpp"
#include "Rules/Bet.hpp"

namespace quenzy {

/// What a game panel reports: a press, or the end of something that it was asked to do.
struct GameUiMessage {
    enum class Id {
        // Presses.
        bet = 1,
        spin,
        bgSpin,  ///< A tap on the reels.
        collect,
        doubleUp,
        exit,
        maxBet,
        credits,

        // Reports.
        betOpen,
        noCredits,
        okCredits,
        zeroCredits,
        winCollected,
        betClosed,   ///< Carries the bet.
        betChanged,  ///< Carries the bet.
        selectorOpen,
        selectorClose,
        takeHalf,
        takeFeatureWinComplete,
    };

    /// Throws std::invalid_argument when an id that carries the bet comes without it.
    static void dispatchMessage(Id id, Bet bet = {});

    /// Where the ids are looked up from, so that a trigger knows its message class.
    friend GameUiMessage messageOf(Id);

    Id id;
    Bet bet;  ///< The lines and the line bet chosen.
};

}  // namespace quenzy
