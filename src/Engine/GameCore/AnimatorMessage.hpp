#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// The win presentation has ended a step that it was asked for.
struct AnimatorMessage {
    enum class Id { winlineActive = 1, winlineHidden, animationComplete, ready };

    static void dispatchMessage(Id id) { dispatch(AnimatorMessage{id}); }

    Id id;
};

}  // namespace quenzy
