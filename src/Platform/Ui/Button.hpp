#pragma once

#include <functional>

#include "Platform/Core/Scope.hpp"

namespace quenzy {

inline constexpr float PRESSED_ALPHA = 0.8F;

/// How a display object behaves as a button. Only `onClick` is needed.
struct Button {
    /// A touch has landed on it: the place for the click sound.
    std::function<void()> onPress;
    /// The touch is over, wherever it ended. Comes before `onClick`.
    std::function<void()> onRelease;
    /// The touch has ended within the object's stage bounds, edges included.
    std::function<void()> onClick;
    /// While this answers false, the object takes its touches and does nothing with them.
    std::function<bool()> isEnabled;
    /// Whether the object is at `PRESSED_ALPHA` while pressed, and at 1 afterwards.
    bool dims = true;
    /// Whether a touch that the system cancels within the bounds clicks too.
    bool clicksOnCancel = false;
};

/// Makes `node` a button for as long as `scope` lives. It takes every touch that lands on it.
Handle addButton(Scope& scope, Node& node, Button button);

}  // namespace quenzy
