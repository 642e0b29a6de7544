#pragma once

#include <optional>
#include <string>

#include "Platform/Core/Singleton.hpp"
#include "Rules/Credits.hpp"

namespace quenzy {

class GameDB;

struct PurchasedOrder {
    std::string orderId;
    /// When the app granted it, in seconds since the epoch.
    std::optional<std::int64_t> timestamp;
    /// As the store gave it.
    std::optional<std::string> purchaseDate;
    std::string product;
    std::optional<Credits> credits;
    std::optional<Credits> collectBonus;
};

/// Remembers the store orders that have been granted, so that one delivered twice pays once.
/// Ask, grant and store within one transaction.
class PurchaseStore : public Singleton<PurchaseStore> {
public:
    explicit PurchaseStore(GameDB& db) : db_(db) {}

    bool isKnownOrderId(std::string_view orderId) const;
    /// Throws without an order id or a product, and for an order that is already stored.
    void storePurchasedOrder(const PurchasedOrder& order);

private:
    GameDB& db_;
};

}  // namespace quenzy
