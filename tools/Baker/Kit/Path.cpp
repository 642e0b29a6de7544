/*
 * Builds outlines as a list of segments, each with a verb and three points. Straight segments
 * repeat their end point, so the code that moves or measures a path can treat all verbs alike.
 * Arcs and quadratic curves are turned into cubic ones on entry. Building methods change the path
 * and return it for chaining, while the transforms go through mapped() and return a copy.
 */
#include "Baker/Kit/Path.hpp"

#include <optional>

namespace quenzy::baker {

namespace {

// At t = 1 this is exactly the last point, which is how bounds() handles segments that are not
// curves.
Point onCurve(Point from, const std::array<Point, 3>& points, double t) {
    const double u = 1 - t;
    return from * (u * u * u) + points[0] * (3 * u * u * t) + points[1] * (3 * u * t * t) +
           points[2] * (t * t * t);
}

}  // namespace

Path::Path(Box box) : Path(polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)})) {}

Path Path::rounded(Box box, double radius) {
    // Limits the radius to half the shorter side and to no less than 0: a box of 100 by 20 with
    // radius 50 gets 10 and round ends.
    const double r = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    const Box centres = box.inset(r);
    Path path;
    // arcTo() first draws a line to its start, and that gives the straight sides.
    path.arcTo(centres.at(0, 0), r, 180, 270).arcTo(centres.at(1, 0), r, 270, 360);
    return path.arcTo(centres.at(1, 1), r, 0, 90).arcTo(centres.at(0, 1), r, 90, 180).close();
}

Path Path::ellipse(Box box) {
    // Stretches a circle that fills the unit square; box.at() turns its fractions into places in
    // the box.
    return circle({0.5, 0.5}, 0.5).mapped([&](Point point) { return box.at(point.x, point.y); });
}

Path Path::circle(Point centre, double radius) {
    return arc(centre, radius, 0, 360).close();
}

Path Path::arc(Point centre, double radius, double fromDegrees, double toDegrees) {
    return Path().arcTo(centre, radius, fromDegrees, toDegrees);
}

Path Path::polyline(const std::vector<Point>& points) {
    Path path;
    for (const Point point : points) {
        path.lineTo(point);
    }
    return path;
}

Path Path::polygon(const std::vector<Point>& points) {
    return polyline(points).close();
}

Path Path::star(Point centre, double outerRadius, double innerRadius, int tips) {
    Path path;
    for (int corner = 0; corner < 2 * tips; ++corner) {
        // Even corners are tips, odd ones notches. With 5 tips they are 36 degrees apart, starting
        // at the top.
        path.lineTo(centre + polar(corner % 2 == 0 ? outerRadius : innerRadius, 180.0 * corner / tips - 90));
    }
    return path.close();
}

Path& Path::moveTo(Point to) {
    segments_.push_back({Verb::Move, {to, to, to}});
    return *this;
}

Path& Path::lineTo(Point to) {
    // The first point of an empty path becomes a move, so shapes can be built from lineTo() alone.
    segments_.push_back({segments_.empty() ? Verb::Move : Verb::Line, {to, to, to}});
    return *this;
}

Path& Path::quadTo(Point control, Point to) {
    // Raises the quadratic curve to a cubic of the same shape. On one axis, from 0 over control 30
    // to 60, the new controls are 20 and 40.
    return curveTo((pen() + control * 2) * (1.0 / 3), (to + control * 2) * (1.0 / 3), to);
}

Path& Path::curveTo(Point first, Point second, Point to) {
    segments_.push_back({Verb::Curve, {first, second, to}});
    return *this;
}

Path& Path::close() {
    // Repeats the last point, so pen() does not return to the start of the shape. Begin the next
    // one with a move.
    segments_.push_back({Verb::Close, {pen(), pen(), pen()}});
    return *this;
}

Path& Path::add(const Path& other) {
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    return *this;
}

Path Path::mapped(const std::function<Point(Point)>& move) const {
    Path path = *this;
    for (Segment& segment : path.segments_) {
        // Control points are moved as well. That is exact for shifts, turns and scaling; a bending
        // move only approximates the curve.
        std::ranges::transform(segment.points, segment.points.begin(), move);
    }
    return path;
}

Path Path::moved(Point by) const {
    return mapped([&](Point point) { return point + by; });
}

Path Path::scaled(double factor, Point about) const {
    return mapped([&](Point point) { return about + (point - about) * factor; });
}

Path Path::rotated(double degrees, Point about) const {
    return mapped([&](Point point) {
        // Turns the x and y parts separately, the y axis being 90 degrees ahead of the x axis.
        return about + polar(point.x - about.x, degrees) + polar(point.y - about.y, degrees + 90);
    });
}

Path Path::mirrored(double x) const {
    return mapped([&](Point point) { return Point{2 * x - point.x, point.y}; });
}

Box Path::bounds() const {
    // Curves are sampled, so an extreme between two samples can be missed by a little. Moves count
    // too, even if nothing is drawn from them.
    constexpr int SAMPLES_PER_CURVE = 12;
    std::optional<Box> bounds;
    Point from;
    for (const Segment& segment : segments_) {
        const int samples = segment.verb == Verb::Curve ? SAMPLES_PER_CURVE : 1;
        for (int sample = 1; sample <= samples; ++sample) {
            const Box dot = Box::around(onCurve(from, segment.points, 1.0 * sample / samples), {});
            bounds = bounds.value_or(dot).united(dot);
        }
        from = segment.points[2];
    }
    return bounds.value_or(Box{});
}

Point Path::pen() const {
    return segments_.empty() ? Point{} : segments_.back().points[2];
}

Path& Path::arcTo(Point centre, double radius, double fromDegrees, double toDegrees) {
    // One cubic stays close to a circle for up to 90 degrees, so 100 degrees take two pieces of
    // 50. An empty sweep still gets one piece.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const double step = (toDegrees - fromDegrees) / pieces;
    // The usual handle length for a cubic arc: about 55.2 for radius 100 and 90 degrees. It turns
    // negative for a backward sweep, which flips the tangents as needed.
    const double handle = radius * 4 / 3 * std::tan(radians(step) / 4);
    lineTo(centre + polar(radius, fromDegrees));
    for (int piece = 0; piece < pieces; ++piece) {
        const double start = fromDegrees + piece * step;
        const Point end = centre + polar(radius, start + step);
        curveTo(pen() + polar(handle, start + 90), end - polar(handle, start + step + 90), end);
    }
    return *this;
}

}  // namespace quenzy::baker
