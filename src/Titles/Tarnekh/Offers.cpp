/*
 * Lets the two sides of the selection picture light up in turn, and turns a tap or a press of spin
 * into one choice. `open` starts the cycle, and `choose` accepts a side only while that cycle
 * runs.
 */
#include "Titles/Tarnekh/Offers.hpp"

#include "Platform/Scene/Image.hpp"
#include "Platform/Scene/Rectangle.hpp"

namespace quenzy {
namespace {

constexpr BonusChoice LEFT = BonusChoice::MoreGames;
constexpr BonusChoice RIGHT = BonusChoice::HigherMultiplier;

constexpr Vec2 HIGHLIGHT_CORNER{0, 156};
constexpr Rect LEFT_AREA{40, 165, 255, 105};
constexpr Rect RIGHT_AREA{500, 165, 255, 105};
constexpr Millis FADE_TIME = 500ms;
/// The plate that asks for the choice, on the hall's picture; it goes dark once the choice is made.
constexpr Rect CAPTION_PLATE{300, 273, 196, 30};
constexpr float CAPTION_ROUNDING = 15;
constexpr float CAPTION_DARKENED = 0.6F;

}  // namespace

Offers::Offers(Group& screen, const FileRef& highlight, OnChoice onChoice)
    : onChoice_(std::move(onChoice)),
      highlight_(screen.make<Image>(highlight, HIGHLIGHT_CORNER)),
      captionShade_(screen.make<Rectangle>(CAPTION_PLATE, BLACK, CAPTION_ROUNDING)) {
    highlight_->setAlpha(0);
    captionShade_->setAlpha(0);
    addSide(screen, LEFT_AREA, LEFT);
    addSide(screen, RIGHT_AREA, RIGHT);
}

void Offers::open() {
    // `lit_` names the side that is coming up, not the one fading. A press 300 ms after opening
    // chooses the right side, and one at 700 ms the left.
    lit_ = RIGHT;
    cycle_ = scope_.tween(highlight_, {.alpha = 1}, FADE_TIME)
                 .then([this] { lit_ = LEFT; })
                 .tween(highlight_, {.alpha = 0}, FADE_TIME)
                 .then([this] { lit_ = RIGHT; })
                 .loop();
}

void Offers::addSide(Group& screen, const Rect& area, BonusChoice side) {
    scope_.onTap(*screen.make<Rectangle>(area, TRANSPARENT), [this, side](const Tap&) {
        choose(side);
        return true;
    });
}

void Offers::choose(BonusChoice side) {
    // The cycle is not running before `open` or after a choice, so early and repeated taps end
    // here.
    if (!cycle_.isActive()) {
        return;
    }
    // Stopped first, or the loop would go on changing the highlight that the next tween settles.
    cycle_.cancel();
    scope_.tween(highlight_, {.alpha = side == RIGHT ? 1 : 0}, FADE_TIME);
    scope_.tween(captionShade_, {.alpha = CAPTION_DARKENED}, FADE_TIME);
    onChoice_(side);
}

}  // namespace quenzy
