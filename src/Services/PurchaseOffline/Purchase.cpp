/*
 * Takes a purchase from the tap on a product to the announcement of its credits. `startPurchase`
 * sets up billing before it shows the list, because `purchaseProduct` uses `billing_` unchecked.
 * The store answers through `transactionCallback`, which sorts the event by its state, and which
 * can also be reached without a tap, for a late delivery. A bought product is booked first and
 * then announced, at once or by a mystery reveal. `purchaseInProgress_` turns away further taps in
 * the meantime.
 */
#include "Services/PurchaseOffline/Purchase.hpp"

#include "Platform/Billing/TestStore.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/Ui/Dialogs.hpp"
#include "Services/Globals.hpp"
#include "Services/ParticleSystem/ParticleSystem.hpp"
#include "Services/PurchaseOffline/Products.hpp"
#include "Services/PurchaseOffline/SimulatedPurchase.hpp"
#include "Services/PurchaseOffline/StoreReports.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {
namespace {

using Id = PurchaseMessage::Id;
using State = StoreTransaction::State;

constexpr Millis INDICATOR_LINGER = 100ms;
constexpr Millis REST_AFTER_PURCHASE = 3000ms;
constexpr Millis REVEAL_COINS_FADE_IN = 500ms;

void tell(std::string title, std::string message) {
    Dialogs::getInstance().showAlert({std::move(title), std::move(message), {"OK"}});
}

void showLatePurchasePopup(Credits credits) {
    tell("Purchase confirmed",
         fmt::format("Your purchase has been confirmed and you received {} credits!", credits));
}

// An absent error type equals none of the types, so `handleFailed` passes a failure without one on
// to `explainFailure`.
bool hasErrorType(const StoreTransaction& transaction, const StoreTransaction::ErrorType& type) {
    return transaction.errorType == type;
}

std::vector<std::string> allProductIds() {
    std::vector<std::string> ids;
    std::ranges::transform(PRODUCTS, std::back_inserter(ids),
                           [](const Product& product) { return std::string(product.productIdentifier); });
    return ids;
}

void explainFailure(const StoreTransaction& transaction) {
    sendShopReport("Purchase FAILED!" + summaryOf(transaction));
    // The report above goes out in either case. The alert is left out only when the type is
    // "invalidClient" and the product identifier is absent or empty.
    if (!hasErrorType(transaction, "invalidClient") || !transaction.productIdentifier.value_or("").empty()) {
        const std::string reason = transaction.errorString.value_or("");
        tell("Error", "Sorry, the purchase failed with the following reason: " +
                          (reason.empty() ? "No reason given." : reason));
    }
}

}  // namespace

void Purchase::initBilling() {
    if (billing_) {
        return;
    }
    if (MemoryManager::isSimulator()) {
        billing_ = std::make_unique<SimulatedPurchase>();
    } else {
        TestStore::Listings listings;
        for (const Product& product : PRODUCTS) {
            listings.emplace(product.productIdentifier, product.title);
        }
        billing_ = std::make_unique<TestStore>(std::move(listings));
    }
    // `billing_` is set before this call, since a transaction delivered during `init` runs
    // `initBilling` again through `transactionCallback`. If it were still null then, a second
    // store would be made.
    billing_->init(
        scope_.bind([this](const StoreTransaction& transaction) { transactionCallback(transaction); }));
}

void Purchase::prefetch() const {
    ProductList::prepareTexts();
    for (const std::string& file :
         {files_.purchase.frameBuySpins, files_.purchase.coin, files_.purchase.coinSprite.image,
          files_.ui.buttonExitApp, files_.mysteryReveal.backdrop, files_.mysteryReveal.highlight,
          files_.mysteryReveal.stamp}) {
        Textures::getInstance().prefetch(file);
    }
}

void Purchase::startPurchase() {
    initBilling();
    PurchaseMessage::dispatchMessage(Id::purchaseOpen);
    showProducts();
}

void Purchase::showProducts() {
    // The callbacks capture `this`, which owns the list, so they cannot outlive what they use.
    list_.emplace(
        files_,
        ProductList::Actions{
            .onChoose = [this](const Product& product) { purchaseProduct(product.productIdentifier); },
            .onClosing = [this] { hideIndicatorSoon(); },
            .onClosed = [this] { finishClosing(); }});
    hideIndicatorSoon();
}

void Purchase::transactionCallback(const StoreTransaction& transaction) {
    initBilling();
    printTransaction(transaction);
    sendShopReport("General Purchase Callback:" + summaryOf(transaction));
    // Turns false only when `handlePurchased` refuses the order. The product then stays unconsumed
    // at the store, since nothing was credited for it.
    bool consumes = true;
    switch (transaction.state) {
        case State::purchased: consumes = handlePurchased(transaction); break;
        case State::restored:
        case State::refunded: break;
        case State::cancelled: purchaseInProgress_ = false; break;
        case State::failed: handleFailed(transaction); break;
        case State::unknown: sendShopReport("Unknown purchase state!" + summaryOf(transaction)); break;
    }
    hideIndicatorSoon();
    if (consumes) {
        billing_->consume({transaction.productIdentifier.value_or("")});
    }
}

void Purchase::purchaseProduct(std::string_view productId) {
    // A cancelled, failed or refused purchase clears this flag at once, an announced one after
    // `REST_AFTER_PURCHASE`, and a revealed one when its reveal ends.
    if (purchaseInProgress_) {
        return;
    }
    if (!billing_->canMakePurchases()) {
        tell("Error", "Store purchases are currently not available, please try again later");
        sendShopReport("Client can not make purchases.");
        return;
    }
    // Set before the store is called: if the store answered within `purchase`, setting it
    // afterwards would undo the clearing and block the next tap.
    purchaseInProgress_ = true;
    Dialogs::getInstance().setActivityIndicator(true);
    billing_->purchase(std::string(productId));
}

void Purchase::finishClosing() {
    // This destroys the list from within its own `onClosed`, so the list must not touch its
    // members after that call. It comes before the message, so that whoever receives
    // `purchaseClosed` already finds `isPurchaseVisible` false.
    list_.reset();
    ParticleSystem::getInstance().stopAll();
    PurchaseMessage::dispatchMessage(Id::purchaseClosed);
}

bool Purchase::handlePurchased(const StoreTransaction& transaction) {
    const std::string orderId = orderIdOf(transaction.receipt);
    const std::string transactionId = transaction.identifier.value_or("?");
    const std::string productId = transaction.productIdentifier.value_or("?");
    const std::string receipt = transaction.receipt.value_or("?");
    printLine("Order-ID for transaction {} is {}", transactionId, orderId);
    // Orders are booked under this id, so without one a repeated event could not be told from a
    // new purchase.
    if (orderId.empty()) {
        refuseOrder(fmt::format("Could not extract Goolge Wallet Order ID for \"{}\" from: {}", transactionId,
                                receipt),
                    "Could not process purchase due to missing Order ID.");
        return false;
    }

    // Booking precedes both ways of announcing, so an interrupted reveal costs the player the show
    // but not the credits.
    const BookedOrder order = bookOrder(orderId, transaction);
    if (order.result == BookedOrder::Result::unknownProduct) {
        refuseOrder(fmt::format("Could not find product \"{}\" for order \"{}\" from: {}", productId, orderId,
                                receipt),
                    fmt::format("Unknown product \"{}\".", productId));
        return false;
    }
    if (order.result == BookedOrder::Result::duplicate) {
        const std::string report =
            fmt::format("Duplicate purchase event for order \"{}\" from: {}", orderId, receipt);
        // A repeated order is reported but not announced again. The answer is still true, so that
        // the product is consumed.
        sendShopReport(report);
        printLine("{}", report);
    } else if (order.grant.isMystery && isPurchaseVisible()) {
        animateMysteryPurchase(order.grant);
    } else {
        // Ordinary packs come here, and so does a mystery pack that is delivered while the shop is
        // closed, as there is no list to reveal it over.
        announce(order.grant);
    }
    return true;
}

void Purchase::handleFailed(const StoreTransaction& transaction) {
    purchaseInProgress_ = false;
    if (hasErrorType(transaction, StoreTransaction::ALREADY_OWNED)) {
        // Consumes the whole range rather than the one product, so that nothing still held as
        // owned stands in the way of the next try. The flag has been cleared above, so that try is
        // let through.
        billing_->consume(allProductIds());
        tell("Error", "Please try again");
    } else if (!hasErrorType(transaction, StoreTransaction::USER_CANCELLED) &&
               !hasErrorType(transaction, StoreTransaction::NOT_OWNED)) {
        // Reached by neither a cancellation by the user nor a product that is not owned; those two
        // end without a word.
        explainFailure(transaction);
    }
}

void Purchase::refuseOrder(const std::string& report, const std::string& explanation) {
    sendShopReport(report);
    tell("Error processing purchase",
         fmt::format("{} Please contact {}!", explanation, Globals::settings().maker.supportAddress));
    purchaseInProgress_ = false;
}

void Purchase::announce(const Grant& grant) {
    // The flag outlasts the announcement by three seconds, so a quick second tap on a product does
    // not start another purchase.
    scope_.after(REST_AFTER_PURCHASE, [this] { purchaseInProgress_ = false; });
    if (!grant.isMystery) {
        rainCoins(0ms);
    }
    PurchaseMessage::dispatchMessage(Id::latePurchase, grant.total());
    // With the shop open the message and the coins are enough; with it closed the player may no
    // longer expect the credits, so a popup names them.
    if (!isPurchaseVisible()) {
        showLatePurchasePopup(grant.total());
    }
}

void Purchase::animateMysteryPurchase(const Grant& grant) {
    // Raised by the total now and lowered by the same total when the reveal ends. With reveals of
    // 20,000 and 30,000 running, it reads 50,000, then 30,000 once the first is over.
    unannounced_ += grant.total();
    // Finished reveals are cleared away here, at the next mystery purchase, because removing one
    // in its own callback would destroy it while it runs. The container is a list, so the reveals
    // still running keep their addresses.
    reveals_.remove_if([](const MysteryReveal& earlier) { return earlier.isOver(); });
    reveals_.emplace_back(files_, grant, [this, credits = grant.total()] {
        // Lowered before the message goes out, so a receiver that subtracts `unannouncedCredits`
        // from the stored balance already counts these credits.
        unannounced_ -= credits;
        PurchaseMessage::dispatchMessage(Id::purchaseValid, credits);
        purchaseInProgress_ = false;
        rainCoins(REVEAL_COINS_FADE_IN);
    });
}

void Purchase::rainCoins(Millis fadeIn) const {
    ParticleSystem::getInstance().start(EffectName::Rain);
    // A purchase in a title would otherwise leave the sound behind in the lobby.
    AudioManager::playPassing(files_.audioPathEffects.coins, {.fadeIn = fadeIn});
}

void Purchase::hideIndicatorSoon() {
    scope_.after(INDICATOR_LINGER, [] { Dialogs::getInstance().setActivityIndicator(false); });
}

}  // namespace quenzy
