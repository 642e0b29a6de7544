/*
 * Looks up the shop's products, tells the collect bonus that goes with an amount, and draws the
 * content of a mystery pack. The draw and the bonus read the same table, so the two cannot
 * disagree on which amounts a mystery pack can bring.
 */
#include "Services/PurchaseOffline/Products.hpp"

#include <algorithm>

#include "Platform/System/Random.hpp"

namespace quenzy {
namespace {

/// The amounts that a mystery pack can bring, each as likely as the others.
constexpr std::array<std::int64_t, 25> MYSTERY_CREDITS{
    10000, 10000, 10000,  //
    20000, 20000, 20000, 20000, 20000, 20000, 20000, 20000,
    20000,                                                   //
    30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000,  //
    40000, 40000, 40000, 40000,                              //
    50000};
constexpr int DISCARDED_DRAWS = 4;

}  // namespace

const Product* findProduct(std::string_view productIdentifier) {
    // The result points into `PRODUCTS`, so it stays valid for the whole run and is not to be
    // freed.
    const auto* const found = std::ranges::find(PRODUCTS, productIdentifier, &Product::productIdentifier);
    return found != PRODUCTS.end() ? found : nullptr;
}

Credits calcFreeCredits(Credits amount) {
    switch (amount.count()) {
        case 5200: return Credits{1500};
        case 17500: return Credits{2500};
        case 75000: return Credits{6000};
        case 180000: return Credits{11000};
        case 550000: return Credits{28000};
        // A mystery pack is recognised by its drawn amount alone: 30,000 is in the table and gives
        // 2,500, while 30,001 gives 0.
        default: return Credits{std::ranges::count(MYSTERY_CREDITS, amount.count()) > 0 ? 2500 : 0};
    }
}

Credits drawMysteryCredits() {
    for (int discarded = 0; discarded < DISCARDED_DRAWS; ++discarded) {
        Random::outcomes().fraction();
    }
    // Repeats in the table set the odds: 20,000 fills 9 of the 25 places, 50,000 just one.
    return Credits{MYSTERY_CREDITS.at(Random::outcomes().between(0, MYSTERY_CREDITS.size() - 1))};
}

}  // namespace quenzy
