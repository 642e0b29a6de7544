#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// What Quimbly's bonus game reports to its title.
struct QuimblyBonusGameMessage {
    enum class Id {
        choice = 1,  ///< Never sent: the player has nothing to choose.
        bonusGameOpened,
        bonusGameClosed,  ///< Never sent.
        sealLeftOrRight,  ///< One seal, without the other, was in the biggest win.
        sealKissComplete,
        triggerSealKiss,  ///< Asks for the multiplier.
    };

    static void dispatchMessage(Id id) { dispatch(QuimblyBonusGameMessage{id}); }

    /// Where the ids are looked up from, so that a trigger knows its message class.
    friend QuimblyBonusGameMessage messageOf(Id);

    Id id;
};

}  // namespace quenzy
