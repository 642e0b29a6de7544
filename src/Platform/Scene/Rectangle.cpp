/*
 * Draws a rectangle as one polygon whose points each carry their own colour. The outline is traced
 * corner by corner, and each point takes its share of the gradient from its height in the box.
 */
#include "Platform/Scene/Rectangle.hpp"

#include <numbers>

namespace quenzy {
namespace {

constexpr int STEPS_PER_CORNER = 8;

/// Clockwise around `box`.
std::vector<Vec2> roundedOutline(const Rect& box, float radius) {
    const Rect inner{box.x + radius, box.y + radius, box.width - 2 * radius, box.height - 2 * radius};
    const int steps = radius > 0 ? STEPS_PER_CORNER : 0;
    constexpr float QUARTER_TURN = std::numbers::pi_v<float> / 2;

    std::vector<Vec2> points;
    Vec2 first{-1, 0};
    for (const Vec2 pivot : inner.corners()) {
        // A quarter turn on from `first`: (-1, 0) leads to (0, -1), which is left to top, and the
        // next corner starts where this one ended.
        const Vec2 last{-first.y, first.x};
        for (int step = 0; step < steps; ++step) {
            const float angle = QUARTER_TURN * static_cast<float>(step) / STEPS_PER_CORNER;
            points.push_back(pivot + (first * std::cos(angle) + last * std::sin(angle)) * radius);
        }
        // With no radius this is the corner itself, so the outline has 4 points; otherwise it has
        // 9 per corner, 36 in all.
        points.push_back(pivot + last * radius);
        first = last;
    }
    return points;
}

}  // namespace

Rectangle::Rectangle(const Rect& area, Color fill, float cornerRadius)
    : top_(fill), bottom_(fill), cornerRadius_(cornerRadius) {
    setInitialFrame(area.topLeft(), area.size());
}

void Rectangle::setGradient(Color top, Color bottom) {
    top_ = top;
    bottom_ = bottom;
}

void Rectangle::drawContent(DrawList& list, const DrawState& state) const {
    const Rect box = localBounds();
    if (box.width <= 0 || box.height <= 0) {
        return;
    }
    std::vector<DrawList::Vertex> outline;
    // Limiting the radius to half the shorter side keeps the inner box from turning inside out: 30
    // on a 100 x 20 box becomes 10.
    for (const Vec2 point : roundedOutline(box, std::min({cornerRadius_, box.width / 2, box.height / 2}))) {
        outline.push_back({point, fillAt(point.y)});
    }
    list.addPolygon(state, outline);
}

Color Rectangle::fillAt(float localY) const {
    const auto mix = [share = localY / height()](float top, float bottom) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(top, bottom, share)));
    };
    return {mix(top_.red, bottom_.red), mix(top_.green, bottom_.green), mix(top_.blue, bottom_.blue),
            mix(top_.alpha, bottom_.alpha)};
}

}  // namespace quenzy
