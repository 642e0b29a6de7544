#pragma once

#include "Platform/Core/Dispatcher.hpp"
#include "Rules/Credits.hpp"

namespace quenzy {

/// What the credit shop tells the rest of the app. Credits that it announces are already stored.
struct PurchaseMessage {
    enum class Id {
        purchaseOpen = 1,
        /// A mystery reveal has ended: count up by `credits`.
        purchaseValid,
        /// Add `credits` at once.
        latePurchase,
        purchaseDenied,
        purchaseClosed,
    };

    static void dispatchMessage(Id id, Credits credits = Credits::zero()) {
        dispatch(PurchaseMessage{id, credits});
    }

    /// Where the ids are looked up from, so that a trigger knows its message class.
    friend PurchaseMessage messageOf(Id);

    Id id;
    Credits credits;
};

}  // namespace quenzy
