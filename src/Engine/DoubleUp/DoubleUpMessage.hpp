#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// What the gamble screen reports: a press, or the end of something that it was asked to do.
struct DoubleUpMessage {
    enum class Id {
        // Presses.
        takeAll = 1,
        takeHalf,
        black,
        red,

        // Reports.
        doubleUpOpened,
        doubleUpClosed,
        cardTurned,
        newCard,
    };

    static void dispatchMessage(Id id) { dispatch(DoubleUpMessage{id}); }

    /// Where the ids are looked up from, so that a trigger knows its message class.
    friend DoubleUpMessage messageOf(Id);

    Id id;
};

}  // namespace quenzy
