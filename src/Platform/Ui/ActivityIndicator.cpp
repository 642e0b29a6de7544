/*
 * Puts a veil, a panel and a ring of lights on the modal layer, and turns the ring with an endless
 * animation held by the scope. Nothing else needs calling once it is built.
 */
#include "Platform/Ui/ActivityIndicator.hpp"

#include "Platform/Input/Input.hpp"
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Ui/DialogLook.hpp"

namespace quenzy {
namespace {

constexpr float PANEL_SIDE = 124;
constexpr float RING_RADIUS = 32;
constexpr int LIGHTS = 10;
constexpr float DIMMEST_RADIUS = 3;
constexpr float BRIGHTEST_RADIUS = 7.5F;
constexpr Color LIGHT{255, 214, 90};
constexpr float FULL_TURN = 360;
constexpr Millis TURN_TIME = 1s;

void addLights(Group& ring) {
    for (int light = 1; light <= LIGHTS; ++light) {
        const float share = static_cast<float>(light) / LIGHTS;
        // The lights stand 36 degrees apart and grow along the ring: the first has share 0.1 and
        // radius 3.45, the tenth share 1 and radius 7.5.
        const Vec2 centre = Transform::placing({}, {1, 1}, FULL_TURN * share, {}).apply({0, -RING_RADIUS});
        ring.make<Circle>(centre, std::lerp(DIMMEST_RADIUS, BRIGHTEST_RADIUS, share), LIGHT.faded(share));
    }
}

}  // namespace

ActivityIndicator::ActivityIndicator(std::function<bool()> onBack) {
    const Vec2 centre = Stage::AREA.centre();
    // Index 0 puts it beneath what the layer already holds.
    Stage::modalLayer()->insert(0, root_);
    addVeil(*root_);
    addPanel(*root_, {centre.x - PANEL_SIDE / 2, centre.y - PANEL_SIDE / 2, PANEL_SIDE, PANEL_SIDE});

    const auto ring = root_->make<Group>();
    addLights(*ring);
    // The lights lie around the ring's own origin, so moving the ring here makes it turn about the
    // centre.
    ring->setPosition(centre);
    // A full turn looks the same as none, so starting over shows no jump.
    scope_.animate(TURN_TIME, [ring](float share) { ring->setRotation(FULL_TURN * share); }).loop();
    if (onBack) {
        Input::getInstance().modalKeyListeners().connect(
            scope_.bind([onBack = std::move(onBack)](Key key) { return key == Key::back && onBack(); }));
    }
}

}  // namespace quenzy
