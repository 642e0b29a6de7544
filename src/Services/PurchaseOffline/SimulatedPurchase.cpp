/*
 * Plays the store's part with a dialog: the answer chosen becomes a transaction, gets an
 * identifier, a date and a receipt, and goes to the listener just as a real store event would.
 * `init` must have set the listener before `purchase` is called, since it is called unchecked.
 */
#include "Services/PurchaseOffline/SimulatedPurchase.hpp"

#include <array>
#include <limits>

#include "Platform/System/Console.hpp"
#include "Platform/System/Random.hpp"
#include "Platform/Ui/Dialogs.hpp"

namespace quenzy {
namespace {

using State = StoreTransaction::State;

// Counts from 1 in the order of the dialog's buttons, so the two must be changed together.
enum Answer { Succeed = 1, Fail, Cancel };

StoreTransaction outcomeOf(std::optional<int> answer, const std::string& productId) {
    if (answer == Succeed) {
        return {State::purchased, "none", "", productId};
    }
    if (answer == Fail) {
        return {State::failed, "failed", "Payment rejected.", productId};
    }
    // An explicit "Cancel" blanks the product identifier, whereas a dialog that ends without an
    // answer keeps it. Both count as cancelled.
    return {State::cancelled, "cancelled", "", answer == Cancel ? "" : productId};
}

StoreTransaction withPapers(StoreTransaction transaction) {
    std::array<int, 5> draws{};
    std::ranges::generate(draws, [] { return Random::between(1, std::numeric_limits<int>::max()); });
    const auto [nonce, notification, order, token, signature] = draws;
    const std::int64_t now = Device::getInstance().wallSeconds();
    const std::string productId = transaction.productIdentifier.value_or("");

    transaction.identifier = fmt::format("simulated-notification-id-{}", notification);
    transaction.date = StoreTransaction::formatDate(now);
    // These stay empty when there is no product identifier, so such a transaction carries no order
    // id.
    transaction.receipt = transaction.signature = "";
    if (!productId.empty()) {
        transaction.signature = fmt::format("simulated-signature: {}", signature);
        // The order id stands both inside the order and at the top level, with the same number.
        // The time is in milliseconds: 1,700,000 seconds are written as 1700000000. The state is 0
        // for a purchase and 1 for anything else.
        transaction.receipt = fmt::format(
            R"({{"nonce":{0},"orders":[{{"notificationId":"{1}","orderId":"simulated-order-id-{2}",)"
            R"("packageName":"com.orvalt.vok.quenzy","productId":"{3}","purchaseTime":{4},"purchaseState":{5},)"
            R"("purchaseToken":"simulated-token-{6}"}}],"orderId":"simulated-order-id-{2}"}})",
            nonce, *transaction.identifier, order, productId, now * 1000,
            transaction.state == State::purchased ? 0 : 1, token);
    }
    return transaction;
}

}  // namespace

void SimulatedPurchase::purchase(const std::string& productId) {
    printLine("Starting simulated Android purchase...");
    Dialogs::getInstance().showAlert(
        {"Simulated Purchase", "How should the purchase succeed?", {"Succeed", "Fail", "Cancel"}},
        scope_.bind([this, productId](std::optional<int> answer) {
            // Goes through a timer of no length instead of calling the listener straight from the
            // dialog's answer, as the listener may itself open an alert.
            scope_.after(0ms, [this, transaction = withPapers(outcomeOf(answer, productId))] {
                listener_(transaction);
            });
        }));
}

}  // namespace quenzy
