/*
 * Animates the figure of the uncollected win by tweens on the meter's own text, or on a passing
 * copy of it. `zoomTo` and `burstTo` change the stored value only partway through or at the end of
 * their motion, so `value` answers the old win until then.
 */
#include "Engine/GameCore/Panel/WinMeter.hpp"

namespace quenzy {
namespace {

constexpr MeterPlace PLACE{.name = "fieldWinText", .centreX = 560, .top = 555, .size = 35, .maxWidth = 176};
constexpr float OVER_THE_CREDITS = 140;
constexpr float ZOOM = 4;

}  // namespace

WinMeter::WinMeter(Group& parent) : parent_(parent), meter_(parent, PLACE) {}

void WinMeter::zoomTo(Credits value) {
    // Set before the tween starts, so that `comingValue` answers the new win during the 200 ms in
    // which the meter still holds the old one.
    incoming_ = value;
    const std::shared_ptr<Text> copy = Meter(parent_, PLACE, value).text();
    copy->setName("fieldWinZoom");
    copy->setAlpha(0.3F);
    copy->setScale(ZOOM);
    scope_.tween(copy, {.alpha = 1, .scale = 1}, 200ms).then([this, copy, value] {
        copy->removeSelf();
        incoming_.reset();
        set(value);
    });
}

// Takes one second in all and leaves the figure at x 140 and a fifth of its size, which `recover`
// undoes.
Sequence WinMeter::flyToCredits() {
    const auto& figure = meter_.text();
    return scope_.tween(figure, {.x = OVER_THE_CREDITS}, 500ms, Easing::InOutExpo)
        .tween(figure, {.scale = 2}, 250ms)
        .tween(figure, {.scale = 0.2F}, 250ms);
}

void WinMeter::recover() {
    meter_.text()->setX(PLACE.centreX);
    scope_.tween(meter_.text(), {.scale = 1}, RECOVERY_TIME);
}

Sequence WinMeter::burstTo(Credits rest) {
    const auto& figure = meter_.text();
    return scope_.tween(figure, {.alpha = 0, .scale = ZOOM}, 400ms, Easing::InExpo)
        .then([this, rest] {
            set(rest);
            meter_.text()->setScale(0.1F);
        })
        .tween(figure, {.alpha = 1, .scale = 1}, 400ms, Easing::InExpo);
}

}  // namespace quenzy
