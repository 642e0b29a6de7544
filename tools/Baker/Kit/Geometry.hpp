/*
 * Small value types for positions, sizes and boxes, which the drawing code passes about by value.
 * The y axis points down, so a box's bottom is its larger y. Operations return new values and
 * clamp nothing, so a box can end up with a negative width or height.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quenzy::baker {

constexpr double PI = std::numbers::pi;
constexpr double TAU = 2 * PI;

constexpr double radians(double degrees) {
    return degrees * PI / 180;
}

/// Lengths are stage pixels. The constructors take any number, so that braces may mix `int` and `double`.
template <typename T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto atX, Number auto atY)
        : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

/// Angles are in degrees, clockwise from three o'clock.
inline Point polar(double radius, double degrees) {
    // With y pointing down, a growing angle turns clockwise: radius 10 at 90 degrees lands 10
    // below the origin, not above it.
    return {radius * std::cos(radians(degrees)), radius * std::sin(radians(degrees))};
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h)
        : width(static_cast<double>(w)), height(static_cast<double>(h)) {}
};

constexpr Size STAGE{800, 600};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Box() = default;
    // The last two arguments are a width and a height, not a right and bottom edge; callers
    // holding edges must subtract first.
    constexpr Box(Number auto left, Number auto top, Number auto w, Number auto h)
        : x(static_cast<double>(left)),
          y(static_cast<double>(top)),
          width(static_cast<double>(w)),
          height(static_cast<double>(h)) {}

    // A 4 by 2 box around (10, 10) starts at (8, 9).
    static constexpr Box around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point centre() const { return at(0.5, 0.5); }
    /// The point at these fractions of the width and height.
    constexpr Point at(double across, double down) const { return {x + width * across, y + height * down}; }
    constexpr Box inset(double by) const { return inset(by, by); }
    // Each side moves, so the width changes by twice dx: 10 inset by 3 leaves 4, and by 6 leaves
    // -2. A negative inset grows the box, which is how callers make room for strokes and margins.
    constexpr Box inset(double dx, double dy) const {
        return {x + dx, y + dy, width - 2 * dx, height - 2 * dy};
    }
    constexpr Box moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    // The smallest box round both, including any gap between them. A default box still counts as a
    // point at the origin and pulls the result there.
    constexpr Box united(Box other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};

}  // namespace quenzy::baker
