/*
 * Holds colours and gradients as plain values that can be built at compile time. A Paint keeps its
 * stops in a fixed array and its geometry as fractions, so one constant fits shapes of any size.
 * Methods that alter a colour or paint return a changed copy and leave the original alone. Whoever
 * draws reads the kind first, then the stops and the two points, whose meaning depends on the
 * kind.
 */
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "Baker/Kit/Geometry.hpp"

namespace quenzy::baker {

/// Written as `0xRRGGBB` or `Color{0xRRGGBB, alpha}`.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    constexpr Color() = default;
    // Implicit, so that a bare number can stand for a colour. Bits above the lowest 24 are
    // ignored; 0xFF8000 gives red 1, green 0.502 and blue 0.
    constexpr Color(int rgb, double opacity = 1)  // NOLINT(google-explicit-constructor)
        : red((rgb >> 16 & 0xFF) / 255.0),
          green((rgb >> 8 & 0xFF) / 255.0),
          blue((rgb & 0xFF) / 255.0),
          alpha(opacity) {}

    // Multiplies the present alpha, so fades add up: 0.5 twice leaves 0.25. Nothing is clamped.
    constexpr Color faded(double factor) const {
        Color color = *this;
        color.alpha *= factor;
        return color;
    }
    // Share 0 gives this colour and 1 the other, alpha included.
    constexpr Color mixed(Color other, double share) const {
        other.red = std::lerp(red, other.red, share);
        other.green = std::lerp(green, other.green, share);
        other.blue = std::lerp(blue, other.blue, share);
        other.alpha = std::lerp(alpha, other.alpha, share);
        return other;
    }
    // White is given this colour's own alpha, so the opacity stays as it is.
    constexpr Color lighter(double share) const { return mixed({0xFFFFFF, alpha}, share); }
    constexpr Color darker(double share) const { return mixed({0x000000, alpha}, share); }
};

struct Stop {
    double offset = 0;
    Color color;
};

/// A colour or a gradient. A gradient spans the bounds of whatever it fills.
class Paint {
public:
    using Stops = std::initializer_list<Stop>;
    enum class Kind { None, Solid, Linear, Radial };

    /// Paints nothing.
    constexpr Paint() = default;
    constexpr Paint(Color color)
        : Paint(Kind::Solid, {{0, color}}, {}, {}) {}  // NOLINT(google-explicit-constructor)
    // C++ applies just one user-defined conversion implicitly, so without this a bare number could
    // not pass as a Paint by way of Color.
    constexpr Paint(int rgb, double alpha = 1)
        : Paint(Color{rgb, alpha}) {}  // NOLINT(google-explicit-constructor)

    /// Points and the radius are fractions of the bounds.
    static constexpr Paint linear(Point from, Point to, Stops stops) {
        return {Kind::Linear, stops, from, to};
    }
    static constexpr Paint vertical(Stops stops) { return linear({0, 0}, {0, 1}, stops); }
    static constexpr Paint horizontal(Stops stops) { return linear({0, 0}, {1, 0}, stops); }
    // The second point holds the two radii, not a position. As fractions of width and height, they
    // make an ellipse in bounds that are not square.
    static constexpr Paint radial(Stops stops, Point centre = {0.5, 0.5}, double radius = 0.5) {
        return {Kind::Radial, stops, centre, {radius, radius}};
    }

    constexpr Paint faded(double factor) const {
        Paint paint = *this;
        // Runs over the unused stops too, which is harmless as their alpha is 0.
        for (Stop& stop : paint.stops_) {
            stop.color.alpha *= factor;
        }
        return paint;
    }
    /// The same stops in the opposite order.
    constexpr Paint reversed() const {
        Paint paint = *this;
        // Reads from this paint and writes to the copy, so nothing is overwritten too early.
        // Offsets 0, 0.35, 1 become 0, 0.65, 1 and still ascend.
        for (std::size_t index = 0; index < count_; ++index) {
            const Stop& mirror = stops_.at(count_ - 1 - index);
            paint.stops_.at(index) = {1 - mirror.offset, mirror.color};
        }
        return paint;
    }
    /// The same stops, running from left to right.
    constexpr Paint sideways() const {
        Paint paint = *this;
        paint.kind_ = Kind::Linear;
        paint.from_ = {0, 0};
        paint.to_ = {1, 0};
        return paint;
    }

    // A fully transparent colour still counts as a paint.
    constexpr explicit operator bool() const { return kind_ != Kind::None; }
    constexpr Kind kind() const { return kind_; }
    // Points into this object, so the paint must outlive the span.
    constexpr std::span<const Stop> stops() const { return {stops_.data(), count_}; }
    /// A radial gradient's centre and radii, or a linear one's ends.
    constexpr Point from() const { return from_; }
    constexpr Point to() const { return to_; }

private:
    // An eleventh stop makes at() throw, or fails to compile in a constant.
    static constexpr std::size_t MAX_STOPS = 10;

    constexpr Paint(Kind kind, Stops stops, Point from, Point to) : kind_(kind), from_(from), to_(to) {
        for (const Stop& stop : stops) {
            stops_.at(count_++) = stop;
        }
    }

    Kind kind_ = Kind::None;
    std::array<Stop, MAX_STOPS> stops_{};
    std::size_t count_ = 0;
    Point from_;
    Point to_;
};

}  // namespace quenzy::baker
