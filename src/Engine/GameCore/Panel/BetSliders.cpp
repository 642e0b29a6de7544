/*
 * Turns touches on two sliders into a bet, and slides the meters in and out around them. A touch
 * goes through `wire` to the slider, and a changed value then runs `onChange_` before the slider's
 * own sounds and line preview. `open_` gates the dragging: it is true only between the end of the
 * opening slide and the start of the closing one. Other parts of the game hear of the bet through
 * `GameUiMessage`.
 */
#include "Engine/GameCore/Panel/BetSliders.hpp"

#include "Engine/GameCore/Animator.hpp"
#include "Rules/Numbered.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {
namespace {

constexpr float SHIFT = 75;
constexpr float VEIL_ALPHA = 0.5F;
constexpr Millis SLIDE_TIME = 800ms;
constexpr int LINES_PER_TONE = 5;

/// The higher the bet, the more golden.
Color lineBetColor(int bet) {
    // A bet of 100, the highest on this slider, gives red 250 and blue 0. A higher one would make
    // blue negative, which wraps round in the cast.
    return {static_cast<std::uint8_t>(200 + bet / 2), 200, static_cast<std::uint8_t>(200 - 2 * bet)};
}

constexpr SliderLayout LINES{.highest = 25,
                             .step = 15.7F,
                             .knobTop = {-50, 142},
                             .touchTop = 140,
                             .gripRadius = 80,
                             .rod = {-53, 140},
                             .scaleCentreX = 20,
                             .scaleWidth = 30,
                             .scaleReach = 0.969F,
                             .scaleColor = [](int) { return WHITE; }};

constexpr SliderLayout LINE_BET{.highest = 100,
                                .step = 3.7F,
                                .knobTop = {850, 145},
                                .touchTop = 145,
                                .gripRadius = 50,
                                .rod = {845, 140},
                                .scaleCentreX = 775,
                                .scaleWidth = 44,
                                .scaleReach = 0.99F,
                                .scaleColor = lineBetColor};

}  // namespace

BetSliders::BetSliders(Group& parent, const GameCoreFiles& files, Animator& animator,
                       std::shared_ptr<Node> veil, std::function<void()> onChange)
    : files_(files),
      animator_(animator),
      veil_(std::move(veil)),
      onChange_(std::move(onChange)),
      left_(parent.make<Group>()),
      lineMeterBack_(left_->make<Rectangle>(Rect{10, 138, 35, 370}, Color{150, 100, 100})),
      lines_(*left_, files, LINES),
      marks_(*left_),
      right_(parent.make<Group>()),
      lineBetMeterBack_(right_->make<Rectangle>(Rect{753, 140, 44, 375}, Color{52, 44, 96})),
      lineBet_(*right_, files, LINE_BET),
      lineBetMeterFront_(MemoryManager::newImage(*right_, files.ui.coinmeter, {745, 135})) {
    MemoryManager::newImage(*left_, files.ui.winlinemeter, {0, 137});
    wire(lines_, &BetSliders::onLinesMoved);
    wire(lineBet_, &BetSliders::onLineBetMoved);
}

// Both values are in place before `onChange_` runs, so it sees the whole new bet. The sounds and
// the line preview belong to dragging and are left out here.
void BetSliders::set(Bet bet) {
    lines_.set(bet.winline);
    lineBet_.set(static_cast<int>(bet.linebet.count()));
    onChange_();
    report(GameUiMessage::Id::betChanged);
}

void BetSliders::open() {
    setSlidersShown(true);
    marks_.setVisible(false);
    animator_.loadWinlines();
    animator_.showWinlinesSlider(lines(), false);
    // The sliders are visible during the slide, but `follow` is still passed false until it ends.
    slide(SHIFT, VEIL_ALPHA).then([this] {
        open_ = true;
        GameUiMessage::dispatchMessage(GameUiMessage::Id::betOpen);
    });
}

void BetSliders::close() {
    // Cleared before the slide, so that a finger still on a grip is no longer passed on as open
    // while the meters move.
    open_ = false;
    marks_.setVisible(true);
    animator_.deleteWinlines();
    // The knobs and the veil stay visible until the slide has ended, or they would vanish at its
    // start.
    slide(0, 0).then([this] {
        setSlidersShown(false);
        report(GameUiMessage::Id::betClosed);
    });
}

void BetSliders::wire(Slider& slider, void (BetSliders::*onMove)()) {
    scope_.onTouch(slider.grip(), [this, &slider, onMove](const Touch& touch) {
        if (slider.follow(touch, open_)) {
            onChange_();
            (this->*onMove)();
        }
        // Reported once, at the end of the touch, whether or not the value has moved. The steps in
        // between reach only `onChange_` and `onMove`.
        if (touch.phase == TouchPhase::ended) {
            report(GameUiMessage::Id::betChanged);
        }
        return true;
    });
}

void BetSliders::onLinesMoved() {
    animator_.showWinlinesSlider(lines(), false);
    // One line plays sound 1, 5 lines play sound 2 and 25 lines play sound 6. The counts in
    // between are silent.
    if (lines() == 1 || lines() % LINES_PER_TONE == 0) {
        AudioManager::play(numbered(files_.audioPathGameUi.winlines, 1 + lines() / LINES_PER_TONE));
    }
}

void BetSliders::onLineBetMoved() {
    if (lineBet_.value() % 2 == 0) {
        AudioManager::play(files_.audioPathGameUi.linebet);
    }
}

Sequence BetSliders::slide(float shift, float veilAlpha) {
    slide_.cancelAll();
    slide_.tween(veil_, {.alpha = veilAlpha}, SLIDE_TIME, Easing::InOutExpo);
    slide_.tween(left_, {.x = shift}, SLIDE_TIME, Easing::InOutExpo);
    // The three tweens take equally long, so what the caller chains to this last one runs when the
    // whole slide is over. The right side moves by the opposite amount, so a positive shift brings
    // both inwards.
    return slide_.tween(right_, {.x = -shift}, SLIDE_TIME, Easing::InOutExpo);
}

void BetSliders::setSlidersShown(bool shown) {
    veil_->setVisible(shown);
    lines_.setKnobShown(shown);
    lineBet_.setKnobShown(shown);
}

void BetSliders::report(GameUiMessage::Id id) const {
    GameUiMessage::dispatchMessage(id, bet());
}

}  // namespace quenzy
