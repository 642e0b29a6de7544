/*
 * Registers listeners and timed sequences with the timeline, the input or a node, and keeps a weak
 * handle to each so that `cancelAll` can silence them. Listeners get theirs through `bind`, timers
 * and tweens through `startSequence`, and both paths end in `adopt`.
 */
#include "Platform/Core/Scope.hpp"

#include <utility>

#include "Platform/Input/Input.hpp"
#include "Platform/Scene/Node.hpp"
#include "Platform/Time/Timeline.hpp"

namespace quenzy {

Scope::~Scope() {
    cancelAll();
}

void Scope::cancelAll() {
    // The list is emptied before the walk, because cancelling can destroy a closure whose
    // destructor reaches back into this scope and changes the list.
    for (const Handle& handle : std::exchange(handles_, {})) {
        handle.cancel();
    }
}

Sequence Scope::tween(const std::shared_ptr<Node>& node, const Tween& to, Millis time, Easing easing) {
    return startSequence().tween(node, to, time, easing);
}

Sequence Scope::animate(Millis time, std::function<void(float)> apply, Easing easing) {
    return startSequence().animate(time, std::move(apply), easing);
}

Sequence Scope::wait(Millis time) {
    return startSequence().wait(time);
}

Sequence Scope::after(Millis delay, std::function<void()> action) {
    return wait(delay).then(std::move(action));
}

Handle Scope::every(Millis period, std::function<void()> action) {
    return after(period, std::move(action)).loop();
}

Handle Scope::everyFrame(std::function<void()> action) {
    return Timeline::getInstance().frameListeners().connect(bind(std::move(action)));
}

Handle Scope::onTouch(Node& node, std::function<bool(const Touch&)> listener) {
    return node.touchListeners().connect(bind(std::move(listener)));
}

Handle Scope::onTap(Node& node, std::function<bool(const Tap&)> listener) {
    return node.tapListeners().connect(bind(std::move(listener)));
}

// The handles are dropped, which cancels nothing: the block stays until this scope cancels it.
void Scope::blockInput(Node& node) {
    onTouch(node, [](const Touch&) { return true; });
    onTap(node, [](const Tap&) { return true; });
}

Handle Scope::onFreeTouch(std::function<bool(const Touch&)> listener) {
    return Input::getInstance().freeTouchListeners().connect(bind(std::move(listener)));
}

Handle Scope::onKey(std::function<bool(Key)> listener) {
    return Input::getInstance().keyListeners().connect(bind(std::move(listener)));
}

Sequence Scope::startSequence() {
    Sequence sequence(Timeline::getInstance().addTrack());
    adopt(sequence);
    return sequence;
}

void Scope::adopt(Handle handle) {
    // Sweeping only when the list is full keeps a long-lived scope small at no cost per call.
    if (handles_.size() == handles_.capacity()) {
        // With 8 of 8 places taken and 5 handles spent, 3 remain and the new one makes 4, so the
        // vector need not grow. If none are spent it grows, and the next sweep comes later.
        std::erase_if(handles_, [](const Handle& known) { return !known.isActive(); });
    }
    handles_.push_back(std::move(handle));
}

}  // namespace quenzy
