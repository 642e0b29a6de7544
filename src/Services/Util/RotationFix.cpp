/*
 * Tweens the stage between two resting angles as landscape notices arrive. `orientation_` holds
 * the side on which the stage last came to rest. It changes together with the sign in `Globals`,
 * once a turn has completed, so an interrupted turn leaves both as they were.
 */
#include "Services/Util/RotationFix.hpp"

#include "Platform/Scene/Stage.hpp"
#include "Platform/System/Device.hpp"
#include "Services/Globals.hpp"

namespace quenzy {
namespace {

constexpr Millis TABLET_TURN_TIME = 750ms;
constexpr Millis PHONE_TURN_TIME = 600ms;

bool isLandscape(Orientation orientation) {
    return orientation == Orientation::landscapeRight || orientation == Orientation::landscapeLeft;
}

float restingAngle(Orientation landscape) {
    return landscape == Orientation::landscapeRight ? 0.0F : -180.0F;
}

}  // namespace

RotationFix::RotationFix() {
    const DeviceFacts& device = Device::getInstance().facts();
    rotationTime_ = device.model == "iPad" ? TABLET_TURN_TIME : PHONE_TURN_TIME;
    if (isLandscape(device.orientation)) {
        orientation_ = device.orientation;
    }
    // The stage turns about its centre; about another point, half a turn would carry it off the
    // screen.
    Stage::root()->setReferencePoint(Vec2{Stage::WIDTH / 2, Stage::HEIGHT / 2});
    Globals::getInstance().landscapeMulti_ = 1;
    scope_.listen<OrientationChanged>(
        [this](const OrientationChanged& notice) { onOrientation(notice.type); });
}

void RotationFix::onOrientation(Orientation type) {
    if (!isLandscape(type)) {
        return;
    }
    // After a start outside landscape, the first landscape notice sets the resting side and turns
    // nothing.
    orientation_ = orientation_.value_or(type);
    if (type != orientation_) {
        flipTo(type);
    } else if (rotateTransition_.isActive()) {
        // The device went back before the turn ended. `orientation_` still names this side, so the
        // stage only has to return and the sign stays.
        turnTo(type);
    }
}

void RotationFix::flipTo(Orientation target) {
    Stage::root()->setRotation(restingAngle(*orientation_));
    turnTo(target).then([this, target] {
        orientation_ = target;
        Globals::getInstance().landscapeMulti_ *= -1;
    });
}

Sequence RotationFix::turnTo(Orientation target) {
    // The running turn is stopped first, so that two tweens never compete for the stage's
    // rotation.
    rotateTransition_.cancel();
    Sequence turn =
        scope_.tween(Stage::root(), {.rotation = restingAngle(target)}, rotationTime_, Easing::InOutQuad);
    rotateTransition_ = turn;
    return turn;
}

}  // namespace quenzy
