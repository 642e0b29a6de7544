/*
 * Supplies the plane geometry that placing, clipping and hit testing rest on. Rectangles are kept
 * as a corner and a size, while unions and intersections are worked out from their edges.
 * `between` turns two points back into a rectangle, and the smallest box around many points grows
 * by uniting one such rectangle per point.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace quenzy {

/// A point or a step, in stage points; y grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Takes opposite corners in either order, so the size is not negative.
    static constexpr Rect between(Vec2 a, Vec2 b) {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Vec2 topLeft() const { return {x, y}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    /// Clockwise from the top-left one.
    constexpr std::array<Vec2, 4> corners() const {
        return {{{x, y}, {right(), y}, {right(), bottom()}, {x, bottom()}}};
    }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
    }

    // Strict, unlike `contains`: boxes from 0 to 10 and from 10 to 20 only touch and do not
    // overlap. A box without area still overlaps one that it lies strictly inside.
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    // An empty rectangle is not neutral: uniting with `Rect{}` stretches the result to the origin.
    // Start from a first real box instead.
    constexpr Rect united(const Rect& other) const {
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    /// Without area if the two do not overlap.
    constexpr Rect intersected(const Rect& other) const {
        const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
        // For spans 0 to 10 and 15 to 20 the width would be 10 - 15 = -5, which becomes 0.
        return {low.x, low.y, std::max(std::min(right(), other.right()) - low.x, 0.0F),
                std::max(std::min(bottom(), other.bottom()) - low.y, 0.0F)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace quenzy
