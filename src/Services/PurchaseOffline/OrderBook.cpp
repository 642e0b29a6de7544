/*
 * Turns a store transaction into credits, at most once for each order id. bookOrder() checks the
 * id, finds the product, works out the grant, adds it to the meters and records the order, all in
 * one transaction. Its result tells the caller whether anything was credited. The order of these
 * steps matters, since the first-time gift depends on a meter that crediting itself raises.
 */
#include "Services/PurchaseOffline/OrderBook.hpp"

#include "Platform/System/Device.hpp"
#include "Services/Online/JsonFields.hpp"
#include "Services/Persistence/GameDB.hpp"
#include "Services/Persistence/MeterStore.hpp"
#include "Services/Persistence/PurchaseStore.hpp"
#include "Services/PurchaseOffline/Products.hpp"

namespace quenzy {
namespace {

constexpr Credits FIRST_MYSTERY_EXTRA{10000};

// True only until addCredits() has counted the first mystery pack, so the grant must be worked out
// before it is credited.
bool isFirstTimeMystery() {
    return MeterStore::getInstance().getMeter(MeterStore::GAME_MACHINE,
                                              MeterStore::METER_NUMBER_OF_MYSTERY_PURCHASES) == 0;
}

// A mystery pack is drawn anew on each call, so an order may call this only once and has to pass
// the result on.
Grant grantFor(const Product& product) {
    if (!product.mystery) {
        return {.amount = product.credits};
    }
    return {.amount = drawMysteryCredits(),
            .extra = isFirstTimeMystery() ? FIRST_MYSTERY_EXTRA : Credits::zero(),
            .isMystery = true};
}

void addCredits(const Grant& grant) {
    MeterStore& meters = MeterStore::getInstance();
    meters.addToCreditMeter(MeterStore::GAME_MACHINE, MeterStore::METER_TOTAL_IN, grant.total());
    meters.addToCredits(grant.total());
    if (grant.isMystery) {
        meters.addToMeter(MeterStore::GAME_MACHINE, MeterStore::METER_NUMBER_OF_MYSTERY_PURCHASES, 1);
    }
    // The free credits follow from the amount without the extra: a first pack of 30,000 adds
    // 40,000 credits, but the bonus is worked out from 30,000.
    meters.setSafeCollectFreeCredits(calcFreeCredits(grant.amount));
}

}  // namespace

// A missing receipt and one without the field both end as an empty id.
std::string orderIdOf(const std::optional<std::string>& receipt) {
    return textField(decodeJson(receipt.value_or("")), "orderId").value_or("");
}

BookedOrder bookOrder(const std::string& orderId, const StoreTransaction& transaction) {
    // Duplicate is the starting value, so the early return for a known id has nothing to set.
    BookedOrder booked{BookedOrder::Result::duplicate};
    // The store forgets an order once it is consumed, which follows: the disk must hold it by then.
    GameDB::getInstance().doInTransaction(
        [&] {
            PurchaseStore& orders = PurchaseStore::getInstance();
            if (orders.isKnownOrderId(orderId)) {
                return;
            }
            const Product* product = findProduct(transaction.productIdentifier.value_or(""));
            if (product == nullptr) {
                // Nothing is recorded for an unknown product, so the same order can still be
                // credited later.
                booked = {BookedOrder::Result::unknownProduct};
                return;
            }
            const Grant grant = grantFor(*product);
            addCredits(grant);
            // This throws for an empty order id, when the meters have already been changed; the
            // transaction has to undo them.
            orders.storePurchasedOrder({.orderId = orderId,
                                        .timestamp = Device::getInstance().wallSeconds(),
                                        .purchaseDate = transaction.date.value_or("?"),
                                        .product = std::string(product->productIdentifier),
                                        .credits = grant.total(),
                                        .collectBonus = calcFreeCredits(grant.amount)});
            booked = {BookedOrder::Result::credited, grant};
        },
        GameDB::Commit::Durable);
    return booked;
}

}  // namespace quenzy
