/*
 * Shows the credit balance and counts fresh credits into it in small timed steps. The text is
 * `target_` less `uncounted_`: `reload` renews the first from the store, a new count raises the
 * second by its amount, and each step lowers it again. The counts share `uncounted_`, which is why
 * they can overlap.
 */
#include "Lobby/SplashScreen/Balance.hpp"

#include "Platform/Time/Timeline.hpp"
#include "Services/Persistence/MeterStore.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"

namespace quenzy {
namespace {

constexpr TextStyle STYLE{Font::ChicaMono, 28};
constexpr Vec2 CENTRE_LEFT{68, 565};
constexpr float MAX_WIDTH = 190;
constexpr Millis STEP_TIME = 10ms;

}  // namespace

Balance::Balance(Group& parent) : text_(parent.make<Text>("", STYLE)) {
    text_->setMaxWidth(MAX_WIDTH);
    text_->place(Anchor::CENTRE_LEFT, CENTRE_LEFT);
    reload();
}

void Balance::reload() {
    target_ = MeterStore::getInstance().getCredits() - Purchase::getInstance().unannouncedCredits();
    show();
}

void Balance::countUpCredits(Credits amount, Millis duration, std::function<void()> onEnd) {
    // Raised before `reload`, so that the text does not jump to the new balance and back.
    uncounted_ += amount;
    reload();
    armStep({.left = amount,
             .creditsPerMilli = static_cast<double>(amount.count()) / static_cast<double>(duration.count()),
             .onEnd = std::move(onEnd)});
}

void Balance::armStep(const Count& count) {
    scope_.after(STEP_TIME, [this, count] { step(count); });
}

void Balance::step(Count count) {
    const Millis now = Timeline::now();
    const Millis elapsed = now - count.lastStep.value_or(now);
    // Rounding up keeps a slow count moving, and `left` keeps it from overshooting. At 0.5 credits
    // per millisecond, 13 ms give 7 credits, or fewer if fewer are left.
    const Credits increment = std::min(Credits{static_cast<std::int64_t>(std::ceil(
                                           count.creditsPerMilli * static_cast<double>(elapsed.count())))},
                                       count.left);
    count.lastStep = now;
    count.left -= increment;
    uncounted_ -= increment;
    show();
    count.left > Credits::zero() ? armStep(count) : count.onEnd();
}

void Balance::show() {
    text_->setText(fmt::format("{}", target_ - uncounted_));
}

}  // namespace quenzy
