/*
 * Moves one reusable card back and a fresh face per turn through deal(), turn() and discard(),
 * which must be called in that order: discard() moves the face that turn() made, and the next
 * deal() brings the back in again.
 */
#include "Engine/DoubleUp/DealtCard.hpp"

#include "Platform/System/Random.hpp"

namespace quenzy {
namespace {

constexpr Vec2 CENTRE{400, 300};
constexpr float WAITING_Y = -200;
constexpr float DISCARDED_Y = 700;
constexpr int MAX_ANGLE = 5;
/// The width of a card that is seen edge on.
constexpr float EDGE_ON = 0.01F;
constexpr Millis MOVE_TIME = 300ms;

}  // namespace

DealtCard::DealtCard(Group& parent, const FileRef& back)
    : group_(parent.make<Group>()), back_(group_->make<Image>(back)) {
    back_->setPosition({CENTRE.x, WAITING_Y});
}

Sequence DealtCard::deal() {
    angle_ = static_cast<float>(Random::between(-MAX_ANGLE, MAX_ANGLE));
    back_->setY(WAITING_Y);
    // After an earlier turn() the back is still hidden and 0.01 wide, so both are undone here.
    back_->setXScale(1);
    back_->setVisible(true);
    return scope_.tween(back_, {.y = CENTRE.y, .rotation = angle_}, MOVE_TIME, Easing::OutExpo);
}

Sequence DealtCard::turn(const FileRef& face) {
    face_ = std::make_shared<Image>(face);
    face_->setPosition(CENTRE);
    face_->setRotation(angle_);
    face_->setXScale(EDGE_ON);
    return scope_.tween(back_, {.xScale = EDGE_ON}, MOVE_TIME, Easing::InExpo)
        .then([this] {
            // The swap happens while both sides are edge on, so it is hardly seen; the face
            // already has the angle at which the back landed.
            back_->setVisible(false);
            group_->add(face_);
        })
        .tween(face_, {.xScale = 1}, MOVE_TIME, Easing::OutExpo);
}

Sequence DealtCard::discard() {
    return scope_.tween(face_, {.y = DISCARDED_Y}, MOVE_TIME, Easing::InExpo).then([this] {
        face_->removeSelf();
    });
}

}  // namespace quenzy
