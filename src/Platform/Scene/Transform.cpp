/*
 * Builds, bounds and inverts affine maps, each kept as two axes and an origin that is worked out
 * last, through the finished axes.
 */
#include "Platform/Scene/Transform.hpp"

#include <numbers>

namespace quenzy {

Transform Transform::placing(Vec2 pivot, Vec2 scale, float degrees, Vec2 position) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(radians), std::sin(radians)};
    Transform transform{turn * scale.x, Vec2{-turn.y, turn.x} * scale.y};
    transform.origin = position - transform.applyToStep(pivot);
    return transform;
}

Rect Transform::boundsOf(const Rect& rect) const {
    const auto [a, b, c, d] = rect.corners();
    // Both diagonals count: in a square turned by 45 degrees one lies level and the other upright,
    // so either alone spans no area.
    return Rect::between(apply(a), apply(c)).united(Rect::between(apply(b), apply(d)));
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        return std::nullopt;
    }
    Transform inverted{Vec2{yAxis.y, -xAxis.y} * (1 / determinant),
                       Vec2{-yAxis.x, xAxis.x} * (1 / determinant)};
    // Sends the old origin through the inverted axes and negates it, so that the two maps cancel
    // out.
    inverted.origin = inverted.applyToStep(origin) * -1;
    return inverted;
}

}  // namespace quenzy
