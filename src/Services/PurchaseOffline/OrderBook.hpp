#pragma once

#include "Platform/Billing/Billing.hpp"
#include "Rules/Credits.hpp"

namespace quenzy {

/// What a store order brought.
struct Grant {
    Credits total() const { return amount + extra; }

    Credits amount;
    /// The gift that comes with the first mystery pack.
    Credits extra;
    bool isMystery = false;
};

struct BookedOrder {
    enum class Result { credited, duplicate, unknownProduct };

    Result result;
    Grant grant;
};

/// The top-level "orderId" of a receipt; empty if it has none.
std::string orderIdOf(const std::optional<std::string>& receipt);

/// Credits an order unless it has been credited before. The credits, the meters, the collect bonus
/// and the order's record are committed together or not at all.
BookedOrder bookOrder(const std::string& orderId, const StoreTransaction& transaction);

}  // namespace quenzy
