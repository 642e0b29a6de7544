/*
 * Draws the root and then the modal layer over it, both clipped to the visible screen.
 */
#include "Platform/Scene/Stage.hpp"

namespace quenzy {

Rect Stage::screenArea() {
    const float left = screenOriginX();
    // A left edge of -80 gives a width of 960.
    return {left, 0, WIDTH - 2 * left, HEIGHT};
}

void Stage::expandToFullScreen(Group& group) {
    group.setReferencePoint(Vec2{WIDTH / 2, group.referencePoint().y});
    group.setXScale(stretchFactor());
}

void Stage::draw(DrawList& list) const {
    list.clear();
    const DrawState state{.clip = screenArea()};
    root_->draw(list, state);
    modalLayer_->draw(list, state);
}

}  // namespace quenzy
