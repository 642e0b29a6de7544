#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// The reels have come to rest.
struct ReelsMessage {
    enum class Id { spinComplete = 1 };

    static void dispatchMessage(Id id) { dispatch(ReelsMessage{id}); }

    /// Where the ids are looked up from, so that a trigger knows its message class.
    friend ReelsMessage messageOf(Id);

    Id id;
};

}  // namespace quenzy
