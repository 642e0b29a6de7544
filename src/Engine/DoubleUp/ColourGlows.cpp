/*
 * Fades two lights through one shared scope; each change of mode first cancels what the last one
 * left running, as the blinking loops would otherwise go on changing the same alphas.
 */
#include "Engine/DoubleUp/ColourGlows.hpp"

namespace quenzy {
namespace {

constexpr Millis START_DELAY = 100ms;
constexpr Millis HALF_CYCLE = 500ms;
constexpr Millis OTHER_FADE = 100ms;
constexpr Millis CHOSEN_FADE = 150ms;
constexpr Millis OFF_FADE = 50ms;

}  // namespace

ColourGlows::ColourGlows(std::shared_ptr<Image> black, std::shared_ptr<Image> red)
    : black_(std::move(black)), red_(std::move(red)) {
    black_->setAlpha(0);
    red_->setAlpha(0);
}

void ColourGlows::alternate() {
    scope_.cancelAll();
    scope_.after(START_DELAY, [this] {
        scope_.tween(black_, {.alpha = 1}, HALF_CYCLE).tween(black_, {.alpha = 0}, HALF_CYCLE).loop();
        // The mirror image of the black one: red goes dark while black lights up, then they swap,
        // with 1000 ms for a full round.
        scope_.tween(red_, {.alpha = 0}, HALF_CYCLE).tween(red_, {.alpha = 1}, HALF_CYCLE).loop();
    });
}

void ColourGlows::show(CardColour chosen) {
    const bool black = chosen == CardColour::black;
    scope_.cancelAll();
    // Chained, so the chosen light starts once the other is out.
    scope_.tween(black ? red_ : black_, {.alpha = 0}, OTHER_FADE)
        .tween(black ? black_ : red_, {.alpha = 1}, CHOSEN_FADE);
}

void ColourGlows::switchOff() {
    scope_.cancelAll();
    scope_.tween(black_, {.alpha = 0}, OFF_FADE);
    scope_.tween(red_, {.alpha = 0}, OFF_FADE);
}

}  // namespace quenzy
