#pragma once

#include "Platform/Billing/Billing.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// Stands in for the store in the simulator: it asks the developer how each purchase is to end.
class SimulatedPurchase final : public Billing {
public:
    void init(Listener listener) override { listener_ = std::move(listener); }
    bool canMakePurchases() const override { return true; }
    void purchase(const std::string& productId) override;
    /// Nothing is ever owned here.
    void consume(const std::vector<std::string>& /*productIds*/) override {}

private:
    Listener listener_;
    Scope scope_;
};

}  // namespace quenzy
