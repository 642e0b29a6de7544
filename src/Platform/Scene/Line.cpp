/*
 * Draws each stretch between neighbouring points as its own four-cornered polygon.
 */
#include "Platform/Scene/Line.hpp"

namespace quenzy {

Line::Line(std::vector<Vec2> points, float thickness, Color color)
    : points_(std::move(points)), thickness_(thickness), color_(color) {
    // `at` throws if there are no points.
    Rect box = Rect::between(points_.at(0), points_.at(0));
    for (const Vec2 point : points_) {
        box = box.united(Rect::between(point, point));
    }
    // Points become relative to the frame's corner, which now carries the position. The frame
    // ignores the thickness.
    for (Vec2& point : points_) {
        point = point - box.topLeft();
    }
    setInitialFrame(box.topLeft(), box.size());
}

void Line::drawContent(DrawList& list, const DrawState& state) const {
    for (std::size_t index = 1; index < points_.size(); ++index) {
        const Vec2 from = points_[index - 1];
        const Vec2 to = points_[index];
        // A repeated point has no direction, and its zero length would be divided by.
        if (from == to) {
            continue;
        }
        // Half the thickness, at right angles: 4 thick and heading right gives (0, -2), so the
        // corners run clockwise as `addPolygon` needs.
        const Vec2 side = Vec2{to.y - from.y, from.x - to.x} * (thickness_ / 2 / (to - from).length());
        const std::array<DrawList::Vertex, 4> stroke{
            {{from + side, color_}, {to + side, color_}, {to - side, color_}, {from - side, color_}}};
        list.addPolygon(state, stroke);
    }
}

bool Line::hitContent(Vec2 /*localPoint*/, std::vector<std::shared_ptr<Node>>& /*hits*/) {
    return false;
}

}  // namespace quenzy
