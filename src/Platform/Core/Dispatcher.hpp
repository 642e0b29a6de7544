#pragma once

#include <typeindex>
#include <unordered_map>

#include "Platform/Core/Signal.hpp"
#include "Platform/Core/Singleton.hpp"

namespace quenzy {

/// Carries app-wide events. An event is any struct, and its type is its name: send one with
/// `dispatch`, hear it with `Scope::listen`.
class Dispatcher : public Singleton<Dispatcher> {
public:
    using Listener = Callback<void(const void*)>;

    Handle connect(std::type_index type, Listener listener);
    /// A copy, in the order in which they came.
    std::vector<Listener> listenersOf(std::type_index type) const;
    std::size_t listenerCount() const;

private:
    std::unordered_map<std::type_index, Signal<void(const void*)>> signals_;
};

/// Delivers `event` before it returns, to the listeners in the order in which they came.
template <typename Event>
void dispatch(const Event& event) {
    for (const auto& listener : Dispatcher::getInstance().listenersOf(typeid(Event))) {
        listener(&event);
    }
}

}  // namespace quenzy
