#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// The About overlay reports that it has closed. Whoever opens it needs no telling of that.
struct InfoMessage {
    enum class Id { infoOpen = 1, infoClose };

    static void dispatchMessage(Id id) { dispatch(InfoMessage{id}); }

    Id id;
};

}  // namespace quenzy
