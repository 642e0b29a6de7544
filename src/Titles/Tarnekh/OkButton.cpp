/*
 * Brings the button up from the bottom edge after a pause, waits for one tap, and reports it while
 * the button sinks.
 */
#include "Titles/Tarnekh/OkButton.hpp"

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Stage.hpp"

namespace quenzy {
namespace {

constexpr float RAISED_Y = 560;
constexpr Millis READING_TIME = 2000ms;
constexpr Millis MOVE_TIME = 500ms;

}  // namespace

OkButton::OkButton(VerticalScroll& page, const FileRef& picture, std::function<void()> onTap)
    : onTap_(std::move(onTap)), picture_(std::make_shared<Image>(picture, Vec2{0, Stage::HEIGHT})) {
    picture_->setAlpha(0);
    page.add(picture_, Layer::bonusGameOkButton);
    // The tap is only listened for after the wait and the rise, 2500 ms in all.
    scope_.wait(READING_TIME)
        .tween(picture_, {.y = RAISED_Y, .alpha = 1}, MOVE_TIME, Easing::InOutExpo)
        .then([this] { awaitTap(); });
}

void OkButton::awaitTap() {
    scope_.onTap(*picture_, [this](const Tap&) {
        // Drops the tap listener, so a second tap does nothing. It must come before `sink`, whose
        // tween runs in the same scope.
        scope_.cancelAll();
        sink();
        onTap_();
        return true;
    });
}

void OkButton::sink() {
    scope_.tween(picture_, {.y = Stage::HEIGHT, .alpha = 0}, MOVE_TIME, Easing::InExpo).then([this] {
        picture_.reset();
    });
}

}  // namespace quenzy
