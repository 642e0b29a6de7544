#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// The help overlay reports that it has closed. Whoever opens it needs no telling of that.
struct HelpMessage {
    enum class Id { helpOpen = 1, helpClose };

    static void dispatchMessage(Id id) { dispatch(HelpMessage{id}); }

    Id id;
};

}  // namespace quenzy
