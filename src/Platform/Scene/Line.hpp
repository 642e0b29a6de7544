#pragma once

#include "Platform/Scene/Node.hpp"

namespace quenzy {

/// Straight strokes from point to point, given in the parent's coordinates. It takes no touches.
class Line : public Node {
public:
    Line(std::vector<Vec2> points, float thickness, Color color = WHITE);

private:
    void drawContent(DrawList& list, const DrawState& state) const override;
    bool hitContent(Vec2 localPoint, std::vector<std::shared_ptr<Node>>& hits) override;

    std::vector<Vec2> points_;
    float thickness_;
    Color color_;
};

}  // namespace quenzy
