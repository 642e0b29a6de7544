#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// What Velmorra's bonus game reports to its title.
struct VelmorraBonusGameMessage {
    enum class Id {
        choice = 1,  ///< Never sent: the player has nothing to choose.
        bonusGameOpened,
        bonusGameClosed,  ///< Never sent.
        moonLeftOrRight,  ///< One moon half, without the other, was in the biggest win.
        velmorraComplete,
        triggerVelmorra,  ///< Asks for the multiplier.
    };

    static void dispatchMessage(Id id) { dispatch(VelmorraBonusGameMessage{id}); }

    /// Where the ids are looked up from, so that a trigger knows its message class.
    friend VelmorraBonusGameMessage messageOf(Id);

    Id id;
};

}  // namespace quenzy
