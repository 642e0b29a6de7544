#pragma once

#include <optional>

#include "Platform/Core/Notices.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// Turns the stage upside down when the device is flipped from one landscape orientation to the other,
/// and negates the sign of drag movements to match. The start-up does not build one.
class RotationFix {
public:
    RotationFix();

private:
    void onOrientation(Orientation type);
    void flipTo(Orientation target);
    Sequence turnTo(Orientation target);

    Millis rotationTime_;
    /// Changes only when a turn completes. Absent until the device has been in landscape.
    std::optional<Orientation> orientation_;
    Handle rotateTransition_;
    Scope scope_;
};

}  // namespace quenzy
