#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// Tells whoever cares to listen that a game of Tarnekh was won or lost. It is kept with the other
/// message classes, but nothing in the running game sends it or hears it.
struct TarnekhMessage {
    enum class Id { winOccured = 1, looseOccured };

    static void dispatchMessage(Id id) { dispatch(TarnekhMessage{id}); }

    Id id;
};

}  // namespace quenzy
