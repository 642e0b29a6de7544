#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "Baker/Kit/Geometry.hpp"

namespace quenzy::baker {

/// An outline of lines and curves.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Segment {
        Verb verb;
        /// The two control points and the end; all three are the end unless the segment is a curve.
        std::array<Point, 3> points;
    };

    Path() = default;
    Path(Box box);  // NOLINT(google-explicit-constructor): a box is a shape
    static Path rounded(Box box, double radius);
    static Path ellipse(Box box);
    static Path circle(Point centre, double radius);
    static Path arc(Point centre, double radius, double fromDegrees, double toDegrees);
    static Path polyline(const std::vector<Point>& points);
    static Path polygon(const std::vector<Point>& points);
    /// With one tip straight up.
    static Path star(Point centre, double outerRadius, double innerRadius, int tips = 5);
    /// SVG path data with the commands M, L, H, V, C, S, Q and Z, absolute or relative.
    static Path svg(std::string_view data);

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& quadTo(Point control, Point to);
    Path& curveTo(Point first, Point second, Point to);
    Path& close();
    Path& add(const Path& other);

    Path mapped(const std::function<Point(Point)>& move) const;
    Path moved(Point by) const;
    Path scaled(double factor, Point about = {}) const;
    Path rotated(double degrees, Point about = {}) const;
    /// Flipped about the vertical line at `x`.
    Path mirrored(double x) const;

    Box bounds() const;
    const std::vector<Segment>& segments() const { return segments_; }

private:
    Point pen() const;
    Path& arcTo(Point centre, double radius, double fromDegrees, double toDegrees);

    std::vector<Segment> segments_;
};

}  // namespace quenzy::baker
