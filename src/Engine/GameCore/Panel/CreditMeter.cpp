/*
 * Passes every stored change through `unsaved_`, which `save` adds to the store, while `show` and
 * `countUp` touch the meter alone. A bet goes both ways, as a negative amount.
 */
#include "Engine/GameCore/Panel/CreditMeter.hpp"

#include <cmath>

#include "Services/Persistence/MeterStore.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"

namespace quenzy {
namespace {

constexpr MeterPlace PLACE{
    .name = "fieldCreditsText", .centreX = 145, .top = 560, .size = 25, .maxWidth = 126};

Credits readCreditsFromDisk() {
    const Credits unannounced =
        Purchase::hasInstance() ? Purchase::getInstance().unannouncedCredits() : Credits::zero();
    return MeterStore::getInstance().getCredits() - unannounced;
}

}  // namespace

CreditMeter::CreditMeter(Group& parent) : meter_(parent, PLACE, readCreditsFromDisk()) {}

void CreditMeter::pay(Credits bet) {
    show(-bet);
    grant(-bet);
}

void CreditMeter::grant(Credits amount) {
    unsaved_ += amount;
    save();
}

void CreditMeter::countUp(Credits amount, Millis time) {
    scope_.animate(time, [this, amount, counted = Credits{0}](float progress) mutable {
        // Rounded up to whole credits: 5 credits at half way give 3, and the end adds the other 2.
        const Credits reached{
            static_cast<std::int64_t>(std::ceil(static_cast<double>(amount.count()) * progress))};
        show(reached - std::exchange(counted, reached));
    });
}

void CreditMeter::save() {
    if (unsaved_ != Credits::zero()) {
        MeterStore::getInstance().addToCredits(unsaved_);
        // Zeroed only after the store has returned, so an exception there keeps the amount for the
        // next `save`.
        unsaved_ = Credits::zero();
    }
}

}  // namespace quenzy
