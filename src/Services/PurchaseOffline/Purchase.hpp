#pragma once

#include <list>

#include "Platform/Billing/Billing.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Services/PurchaseOffline/MysteryReveal.hpp"
#include "Services/PurchaseOffline/OrderBook.hpp"
#include "Services/PurchaseOffline/ProductList.hpp"
#include "Services/PurchaseOffline/PurchaseMessage.hpp"

namespace quenzy {

/// The credit shop. It stores what a purchase brings first, and only then announces it with a
/// `PurchaseMessage`, at once or at the end of a mystery reveal.
class Purchase : public Singleton<Purchase> {
public:
    /// Connects to the store, which then delivers whatever was bought but never credited.
    /// Calling it again does nothing.
    void initBilling();

    /// Has the pictures of the product list and of the mystery reveal decoded, and the product list's
    /// texts set, in the background, so that neither waits for them when it opens.
    void prefetch() const;
    /// Shows the product list over whatever is on the stage, until `purchaseClosed`.
    void startPurchase();
    bool isPurchaseVisible() const { return list_.has_value(); }
    /// Credits that are in the stored balance, but whose reveal has yet to announce them.
    Credits unannouncedCredits() const { return unannounced_; }

    void transactionCallback(const StoreTransaction& transaction);

private:
    void showProducts();
    void purchaseProduct(std::string_view productId);
    void finishClosing();

    /// Answers whether the product is to be consumed.
    bool handlePurchased(const StoreTransaction& transaction);
    void handleFailed(const StoreTransaction& transaction);
    void refuseOrder(const std::string& report, const std::string& explanation);

    void announce(const Grant& grant);
    /// The mystery reveal, which announces the grant when it has shown the amount drawn.
    void animateMysteryPurchase(const Grant& grant);
    void rainCoins(Millis fadeIn) const;
    void hideIndicatorSoon();

    GameCoreFiles files_;
    std::unique_ptr<Billing> billing_;
    std::optional<ProductList> list_;
    std::list<MysteryReveal> reveals_;
    Credits unannounced_;
    bool purchaseInProgress_ = false;
    Scope scope_;
};

}  // namespace quenzy
