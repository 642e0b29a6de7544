#pragma once

#include "Platform/Scene/Transform.hpp"

namespace quenzy {

/// Where the stage lies in a window: as large as fits, in the middle, between black bars.
class Viewport {
public:
    /// `screenArea` is all of the stage that can be seen.
    Viewport(const Rect& screenArea, Size window);

    /// The screen origin with which the stage fills a window of this shape from side to side.
    static float screenOriginFor(Size window);

    float pixelsPerPoint() const { return toWindow_.xAxis.x; }
    const Transform& toWindow() const { return toWindow_; }
    Vec2 toStage(Vec2 windowPoint) const { return (windowPoint - toWindow_.origin) * (1 / pixelsPerPoint()); }

    friend bool operator==(const Viewport&, const Viewport&) = default;

private:
    Transform toWindow_;
};

}  // namespace quenzy
