#pragma once

#include "Platform/Scene/Node.hpp"

namespace quenzy {

/// A filled rectangle, with round corners if asked. It takes touches even when its fill is transparent.
class Rectangle : public Node {
public:
    explicit Rectangle(const Rect& area, Color fill = WHITE, float cornerRadius = 0);

    void setFill(Color fill) { setGradient(fill, fill); }
    void setGradient(Color top, Color bottom);
    void setSize(Size size) { resize(size); }

private:
    void drawContent(DrawList& list, const DrawState& state) const override;
    Color fillAt(float localY) const;

    Color top_;
    Color bottom_;
    float cornerRadius_;
};

/// A filled circle.
class Circle : public Rectangle {
public:
    Circle(Vec2 centre, float radius, Color fill = WHITE)
        : Rectangle({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, fill, radius) {}
};

}  // namespace quenzy
