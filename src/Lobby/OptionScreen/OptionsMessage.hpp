#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// The options overlay reports that it has closed. Whoever opens it needs no telling of that.
struct OptionsMessage {
    enum class Id { optionsOpen = 1, optionsClose };

    static void dispatchMessage(Id id) { dispatch(OptionsMessage{id}); }

    Id id;
};

}  // namespace quenzy
