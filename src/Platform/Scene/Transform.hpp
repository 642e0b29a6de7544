#pragma once

#include <optional>

#include "Platform/Scene/Geometry.hpp"

namespace quenzy {

/// An affine map of the plane, given by where it takes the two unit steps and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales and then turns clockwise about `pivot`, and puts that point at `position`.
    static Transform placing(Vec2 pivot, Vec2 scale, float degrees, Vec2 position);

    constexpr Vec2 apply(Vec2 point) const { return applyToStep(point) + origin; }
    constexpr Vec2 applyToStep(Vec2 step) const { return xAxis * step.x + yAxis * step.y; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect boundsOf(const Rect& rect) const;
    /// Absent if the map flattens the plane.
    std::optional<Transform> inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.applyToStep(inner.xAxis), outer.applyToStep(inner.yAxis), outer.apply(inner.origin)};
    }
    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace quenzy
