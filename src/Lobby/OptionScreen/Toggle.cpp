/*
 * Builds a switch from two pictures laid on the same spot, of which `show` leaves exactly one
 * visible. The constructor chooses neither, so the owner has to call `show` once after building
 * it.
 */
#include "Lobby/OptionScreen/Toggle.hpp"

#include "Lobby/Common/ClickButton.hpp"
#include "Platform/Scene/Text.hpp"

namespace quenzy {
namespace {

constexpr TextStyle LABEL_STYLE{Font::ChicaMono, 30};
constexpr Vec2 LABEL_OFFSET{50, -20};

}  // namespace

Toggle::Toggle(Overlay& overlay, const GameCoreFiles& gameCoreRes, std::string label, float y,
               std::function<void()> onClick)
    : red_(overlay.group().make<Image>(gameCoreRes.options.buttonRed)),
      green_(overlay.group().make<Image>(gameCoreRes.options.buttonGreen)) {
    const Vec2 origin{0, y};
    red_->place(Anchor::CENTRE_LEFT, origin);
    green_->place(Anchor::CENTRE_LEFT, origin);
    overlay.group().make<Text>(std::move(label), LABEL_STYLE, origin + LABEL_OFFSET);

    // The red picture takes the touches in both states.
    red_->setHitTestable(true);
    Button button = clickButton(gameCoreRes, std::move(onClick));
    button.dims = false;
    // The click handler hangs on one picture only, and the owner answers a click by calling `show`
    // with the new state.
    overlay.addButton(*red_, std::move(button));
}

void Toggle::show(bool isOn) const {
    red_->setVisible(!isOn);
    green_->setVisible(isOn);
}

}  // namespace quenzy
