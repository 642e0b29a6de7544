#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Core/Handle.hpp"
#include "Platform/Time/Easing.hpp"
#include "Platform/Time/Millis.hpp"

namespace quenzy {

class Node;
class Track;

/// Where a tween takes a display object. What is left out stays as it is.
struct Tween {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> alpha;
    /// Both scales at once.
    std::optional<float> scale;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
};

/// An animation or timer, written as the steps it takes one after the other:
///
///     scope.tween(card, {.xScale = 0.01F}, 300ms, Easing::InExpo)
///         .then([this] { showFace(); })
///         .tween(card, {.xScale = 1}, 300ms, Easing::OutExpo)
///         .wait(500ms)
///         .then([this] { dealNext(); });
///
/// Each step starts at the very moment the one before it was due, so the frame rate never stretches
/// a sequence. It is its own handle: cancelling it drops every step that remains.
class Sequence : public Handle {
public:
    /// Starts from the values that `node` has when the step begins. The tween does not keep the node
    /// alive, and takes its time whether or not the node is still there.
    Sequence tween(const std::shared_ptr<Node>& node, const Tween& to, Millis time,
                   Easing easing = Easing::Linear) const;
    Sequence animate(Millis time, std::function<void(float)> apply, Easing easing = Easing::Linear) const;
    Sequence wait(Millis time) const;
    Sequence then(std::function<void()> action) const;
    /// Starts over after the last step, until cancelled.
    Handle loop() const;

private:
    friend class Scope;
    explicit Sequence(const std::shared_ptr<Track>& track);

    std::shared_ptr<Track> track_;
};

}  // namespace quenzy
