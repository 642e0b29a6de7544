/*
 * Keeps one signal for each event type, created by its first `connect`; lookups add none.
 */
#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

Handle Dispatcher::connect(std::type_index type, Listener listener) {
    return signals_[type].connect(std::move(listener));
}

std::vector<Dispatcher::Listener> Dispatcher::listenersOf(std::type_index type) const {
    const auto found = signals_.find(type);
    return found != signals_.end() ? found->second.listeners() : std::vector<Listener>();
}

std::size_t Dispatcher::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [type, signal] : signals_) {
        // Cancelled listeners can linger in a signal until its next `connect`, but `size` leaves
        // them out.
        count += signal.size();
    }
    return count;
}

}  // namespace quenzy
