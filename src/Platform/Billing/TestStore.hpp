#pragma once

#include <map>

#include "Platform/Billing/Billing.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// A store that charges no money. Like a real one it remembers, in a file, what has been bought and
/// not yet consumed, so a purchase survives the game dying before it could be credited.
class TestStore final : public Billing {
public:
    static constexpr std::string_view LEDGER_FILE = "test-store.txt";
    /// What the purchase sheet calls each product, by its id, as a store's listing would.
    using Listings = std::map<std::string, std::string, std::less<>>;

    /// A product without a listing is called by the last part of its id.
    explicit TestStore(Listings listings = {}) : listings_(std::move(listings)) {}

    void init(Listener listener) override;
    /// False before `init`, and if the ledger is damaged: it is then left as it is.
    bool canMakePurchases() const override { return ledger_.has_value(); }
    void purchase(const std::string& productId) override;
    void consume(const std::vector<std::string>& productIds) override;

private:
    struct Order {
        std::string productId;
        std::int64_t number = 0;
        std::int64_t epochSeconds = 0;
    };

    struct Ledger {
        std::int64_t ordersTaken = 0;
        std::vector<Order> owned;
    };

    static std::optional<Ledger> readLedger();
    void commit(Ledger ledger);
    StoreTransaction sell(const std::string& productId);
    static StoreTransaction purchased(const Order& order);
    void deliver(StoreTransaction transaction);

    std::string titleOf(const std::string& productId) const;

    Listings listings_;
    std::optional<Ledger> ledger_;
    Listener listener_;
    Scope scope_;
};

}  // namespace quenzy
