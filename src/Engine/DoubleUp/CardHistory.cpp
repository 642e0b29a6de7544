/*
 * Keeps a row of five pictures by dropping the rightmost, sliding the rest along and growing the
 * new one in at the left.
 */
#include "Engine/DoubleUp/CardHistory.hpp"

namespace quenzy {
namespace {

constexpr int LENGTH = 5;
constexpr Vec2 FIRST_CORNER{180, 50};
constexpr float PITCH = 94;
constexpr float SEED_SCALE = 0.1F;
constexpr Millis SHIFT_TIME = 300ms;
constexpr Millis GROW_TIME = 300ms;

}  // namespace

CardHistory::CardHistory(Group& parent, const FileRef& back) : row_(parent.make<Group>()) {
    for (int place = 0; place < LENGTH; ++place) {
        cards_.push_back(row_->make<Image>(back, FIRST_CORNER + Vec2{PITCH * static_cast<float>(place), 0}));
    }
}

void CardHistory::add(const FileRef& card) {
    cards_.back()->removeSelf();
    cards_.pop_back();
    for (const auto& older : cards_) {
        // The target is counted from where the card is now, so calls must lie at least SHIFT_TIME
        // apart for the cards to keep their places, 94 apart from 180 to 556.
        scope_.tween(older, {.x = older->x() + PITCH}, SHIFT_TIME);
    }

    const auto& newest = cards_.emplace_front(row_->make<Image>(card, FIRST_CORNER));
    newest->setAlpha(0);
    newest->setScale(SEED_SCALE);
    scope_.wait(SHIFT_TIME).tween(newest, {.alpha = 1, .scale = 1}, GROW_TIME, Easing::InOutExpo);
}

}  // namespace quenzy
