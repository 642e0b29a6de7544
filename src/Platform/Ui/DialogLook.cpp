/*
 * Draws the backgrounds of dialogs by stacking rounded rectangles, each later one on top of those
 * before it. A panel is a plate with fixed colours, and a plate is several slabs.
 */
#include "Platform/Ui/DialogLook.hpp"

#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Stage.hpp"

namespace quenzy {
namespace {

constexpr Color VEIL{8, 2, 22, 170};
constexpr Color SHADOW{0, 0, 0, 34};
constexpr Gradient PANEL{{82, 40, 160}, {30, 13, 74}};
constexpr float PANEL_RADIUS = 22;
constexpr float PANEL_RIM = 4;

Rect grown(const Rect& area, float margin) {
    return {area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin};
}

}  // namespace

std::shared_ptr<Node> addVeil(Group& parent) {
    return parent.make<Rectangle>(Stage::screenArea(), VEIL);
}

std::shared_ptr<Node> addSlab(Group& parent, const Rect& area, Gradient fill, float cornerRadius) {
    const auto slab = parent.make<Rectangle>(area, fill.top, cornerRadius);
    slab->setGradient(fill.top, fill.bottom);
    return slab;
}

void addPlate(Group& parent, const Rect& area, Gradient fill, float cornerRadius, float rim) {
    // A rim of 4 gives shadows 6, 4 and 2 larger than the plate, which overlap and so darken
    // towards it.
    for (const float spread : {1.5F * rim, rim, 0.5F * rim}) {
        addSlab(parent, grown(area, spread), {SHADOW, SHADOW}, cornerRadius + spread)->translate({0, rim});
    }
    addSlab(parent, area, GOLD, cornerRadius);
    // The negative margin insets the fill, so the gold beneath shows as a rim. The smaller radius
    // keeps both corners concentric.
    addSlab(parent, grown(area, -rim), fill, cornerRadius - rim);
}

void addPanel(Group& parent, const Rect& area) {
    addPlate(parent, area, PANEL, PANEL_RADIUS, PANEL_RIM);
}

}  // namespace quenzy
