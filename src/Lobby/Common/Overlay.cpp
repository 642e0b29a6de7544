/*
 * Builds the frame that the overlays stand in, slides it in, and takes it away on request. The
 * constructor lays a transparent shield, then the group with backdrop and exit button, and starts
 * the slide. The owner joins in through the listeners of the setup, any of which may be left
 * empty.
 */
#include "Lobby/Common/Overlay.hpp"

#include "Lobby/Common/ClickButton.hpp"
#include "Platform/Scene/Rectangle.hpp"

namespace quenzy {
namespace {

constexpr Millis SLIDE_TIME = 800ms;
constexpr Vec2 LOGO_CORNER{600, 0};

void tell(const std::function<void()>& listener) {
    if (listener) {
        listener();
    }
}

}  // namespace

Overlay::Overlay(const GameCoreFiles& gameCoreRes, Setup setup)
    : gameCoreRes_(gameCoreRes),
      setup_(std::move(setup)),
      shield_(Stage::root()->make<Rectangle>(Stage::screenArea(), TRANSPARENT)),
      group_(Stage::root()->make<Group>()) {
    addBackdrop();
    addButton(gameCoreRes.ui.buttonExitApp, {0, 0}, [this] { close(); });
    scope_.blockInput(*shield_);
    scope_.onKey([this](Key pressed) { return key(pressed); });

    Stage::expandToFullScreen(*group_);
    group_->setY(setup_.startY);
    group_->setAlpha(0);
    slideIn_ = scope_.tween(group_, {.y = 0, .alpha = 1}, SLIDE_TIME, Easing::InOutExpo).then([this] {
        tell(setup_.onOpened);
    });
}

void Overlay::addBackdrop() {
    if (setup_.background) {
        group_->make<Image>(*setup_.background);
    } else {
        group_->make<Rectangle>(Stage::AREA, BLACK)->setAlpha(setup_.maskAlpha);
    }
    if (setup_.logo) {
        group_->make<Image>(*setup_.logo, LOGO_CORNER);
    }
}

std::shared_ptr<Image> Overlay::addButton(const FileRef& picture, Vec2 topLeft,
                                          std::function<void()> onClick) {
    auto image = group_->make<Image>(picture, topLeft);
    addButton(*image, clickButton(gameCoreRes_, std::move(onClick)));
    return image;
}

void Overlay::addButton(Node& node, Button button) {
    // Replaces any condition that the caller has put into the button.
    button.isEnabled = [this] { return !isClosing_; };
    quenzy::addButton(scope_, node, std::move(button));
}

void Overlay::close() {
    if (isClosing_) {
        return;
    }
    tell(setup_.onClosing);
    isClosing_ = true;
    // A close during the slide-in would otherwise leave two tweens pulling the group in opposite
    // directions.
    slideIn_.cancel();
    // The listener is copied into the callback, because it may destroy the overlay, and `setup_`
    // with it, while it runs.
    scope_.wait(setup_.closeDelay)
        .tween(group_, {.y = setup_.endY, .alpha = 0}, SLIDE_TIME, Easing::InOutExpo)
        .then([onClosed = setup_.onClosed] { tell(onClosed); });
}

bool Overlay::key(Key key) {
    if (key == Key::back) {
        close();
    }
    // Claims every key except the volume keys, which go on working.
    return !isVolumeKey(key);
}

}  // namespace quenzy
