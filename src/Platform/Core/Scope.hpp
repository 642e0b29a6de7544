#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/Dispatcher.hpp"
#include "Platform/Input/InputEvents.hpp"
#include "Platform/Time/Sequence.hpp"

namespace quenzy {

class Node;

/// Owns a component's timers, tweens, listeners and callbacks, and cancels them when it dies.
/// Declare it as the last member, so that it dies before whatever they touch.
class Scope {
public:
    Scope() = default;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Cancels everything registered so far. The scope can be used again.
    void cancelAll();

    /// Makes a callback for a sound, a request or a dialog.
    template <typename Function>
    auto bind(Function function) {
        return bindFunction(std::function(std::move(function)));
    }

    /// Starts a sequence with a tween. Further steps are chained onto the result.
    Sequence tween(const std::shared_ptr<Node>& node, const Tween& to, Millis time,
                   Easing easing = Easing::Linear);
    /// Starts a sequence by telling `apply` the eased progress, 0 to 1, in every frame.
    Sequence animate(Millis time, std::function<void(float)> apply, Easing easing = Easing::Linear);
    /// Starts a sequence with a pause.
    Sequence wait(Millis time);
    /// A one-shot timer. It never fires before the next frame.
    Sequence after(Millis delay, std::function<void()> action);
    /// A repeating timer. It keeps its beat, and skips the beats that a stall swallowed.
    Handle every(Millis period, std::function<void()> action);
    Handle everyFrame(std::function<void()> action);

    /// Hears an app-wide event. `listener` takes the event, or nothing.
    template <typename Event, typename Listener>
    Handle listen(Listener listener) {
        auto unwrap = [listener = std::move(listener)]([[maybe_unused]] const void* event) {
            if constexpr (std::is_invocable_v<Listener>) {
                listener();
            } else {
                listener(*static_cast<const Event*>(event));
            }
        };
        return Dispatcher::getInstance().connect(typeid(Event), bind(std::move(unwrap)));
    }

    // An input listener answers true when it has handled the event, which then goes no further.

    /// Whoever handles a touch's `began` has its focus and gets all its later phases.
    Handle onTouch(Node& node, std::function<bool(const Touch&)> listener);
    Handle onTap(Node& node, std::function<bool(const Tap&)> listener);
    /// Keeps the touches and taps that land on `node` from whatever lies beneath it.
    void blockInput(Node& node);
    /// Hears the touches that no display object has taken.
    Handle onFreeTouch(std::function<bool(const Touch&)> listener);
    /// The newest listener is asked first, so a key goes to the topmost screen.
    Handle onKey(std::function<bool(Key)> listener);

private:
    template <typename Signature>
    Callback<Signature> bindFunction(std::function<Signature> function) {
        Callback<Signature> callback(std::move(function));
        adopt(callback.handle());
        return callback;
    }

    Sequence startSequence();
    void adopt(Handle handle);

    std::vector<Handle> handles_;
};

}  // namespace quenzy
