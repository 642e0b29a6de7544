#pragma once

#include <algorithm>
#include <vector>

#include "Platform/Core/Callback.hpp"

namespace quenzy {

/// A list of listeners. During a dispatch listeners may come and go, and the signal itself may be
/// destroyed: one that is added is not called this time, one that is cancelled is not called again.
template <typename Signature>
class Signal {
public:
    using Listener = Callback<Signature>;

    Handle connect(Listener listener) {
        std::erase_if(listeners_, [](const Listener& known) { return !known.isActive(); });
        return listeners_.emplace_back(std::move(listener)).handle();
    }

    /// Tells every listener, the oldest first.
    template <typename... Args>
    void emit(const Args&... args) const {
        for (const Listener& listener : listeners()) {
            listener(args...);
        }
    }

    /// Asks the listeners, the newest first, until one answers that it has handled the event.
    template <typename... Args>
    bool offer(const Args&... args) const {
        const std::vector<Listener> asked = listeners();
        return std::any_of(asked.rbegin(), asked.rend(),
                           [&](const Listener& listener) { return listener(args...); });
    }

    /// A copy, which stays valid whatever the listeners do.
    std::vector<Listener> listeners() const { return listeners_; }

    std::size_t size() const {
        return std::count_if(listeners_.begin(), listeners_.end(),
                             [](const Listener& listener) { return listener.isActive(); });
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace quenzy
