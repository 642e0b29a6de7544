#include "Engine/GameCore/Panel/CreditMeter.hpp"

#include <cmath>

#include "Services/Persistence/MeterStore.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"

namespace quenzy {
namespace {

constexpr MeterPlace PLACE{
    .name = "fieldCreditsText", .centreX = 145, .top = 560, .size = 25, .maxWidth = 126};

Credits readCreditsFromDisk() {
    const Credits unannounced = Purchase::hasInstance() ? Purchase::getInstance().unannouncedCredits() : 0;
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
        const auto reached = static_cast<Credits>(std::ceil(static_cast<double>(amount) * progress));
        show(reached - std::exchange(counted, reached));
    });
}

void CreditMeter::save() {
    if (unsaved_ != 0) {
        MeterStore::getInstance().addToCredits(unsaved_);
        unsaved_ = 0;
    }
}

}  // namespace quenzy
