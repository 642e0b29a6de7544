#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// The win presentation has ended a step that it was asked for.
struct AnimatorMessage {
    enum class Id { winlineActive = 1, winlineHidden, animationComplete, ready };

    static void dispatchMessage(Id id) { dispatch(AnimatorMessage{id}); }

    /// Where the ids are looked up from, so that a trigger knows its message class.
    friend AnimatorMessage messageOf(Id);

    Id id;
};

}  // namespace quenzy
