#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Core/Callback.hpp"

namespace quenzy {

/// What a store tells about a purchase.
struct StoreTransaction {
    enum class State { purchased, restored, refunded, cancelled, failed, unknown };
    /// A store's code, or a word.
    using ErrorType = std::variant<int, std::string>;

    static constexpr int ALREADY_OWNED = 7;
    static constexpr int NOT_OWNED = 8;
    static constexpr int USER_CANCELLED = -1005;

    /// A moment in the form of `date`, such as "Tue Mar 05 14:03:09 UTC 2013".
    static std::string formatDate(std::int64_t epochSeconds);

    State state = State::unknown;
    std::optional<ErrorType> errorType;
    std::optional<std::string> errorString;
    std::optional<std::string> productIdentifier;
    std::optional<std::string> identifier;
    std::optional<std::string> date;
    /// JSON, with the order's id as its top-level "orderId".
    std::optional<std::string> receipt;
    std::optional<std::string> signature;
};

/// In-app billing. A product stays owned, and cannot be bought again, until it is consumed.
class Billing {
public:
    using Listener = Callback<void(const StoreTransaction&)>;

    virtual ~Billing() = default;

    /// The listener is told of everything that is still owned, and of every later purchase. It is
    /// never called from within one of these operations.
    virtual void init(Listener listener) = 0;
    virtual bool canMakePurchases() const = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void consume(const std::vector<std::string>& productIds) = 0;
};

}  // namespace quenzy
