/*
 * Turns a chain of calls into steps on one shared Track, which does the timing. Each call appends
 * a step and returns a copy of the sequence that refers to the same track, so the chain goes on
 * from there. Easing is applied here, in the closures, so the track deals only in plain shares of
 * time.
 */
#include "Platform/Time/Sequence.hpp"

#include <cmath>

#include "Platform/Scene/Node.hpp"
#include "Platform/Time/Track.hpp"

namespace quenzy {
namespace {

/// Moves a node from where the tween found it towards the tween's targets.
class NodeMotion {
public:
    NodeMotion(const std::shared_ptr<Node>& node, const Tween& to) : node_(node) {
        add(&Node::x, &Node::setX, to.x);
        add(&Node::y, &Node::setY, to.y);
        add(&Node::alpha, &Node::setAlpha, to.alpha);
        // A scale given for one axis wins over `scale`: with scale 2 and xScale 1, x goes to 1 and
        // y to 2.
        add(&Node::xScale, &Node::setXScale, to.xScale ? to.xScale : to.scale);
        add(&Node::yScale, &Node::setYScale, to.yScale ? to.yScale : to.scale);
        add(&Node::rotation, &Node::setRotation, to.rotation);
    }

    // Read when the step begins, not when it is appended, so that a tween later in the chain
    // starts from where the earlier ones left the node.
    void begin() {
        if (const auto node = node_.lock()) {
            for (Property& property : properties_) {
                property.from = std::invoke(property.get, *node);
            }
        }
    }

    void apply(float progress) const {
        if (const auto node = node_.lock()) {
            for (const Property& property : properties_) {
                // std::lerp gives exactly `to` at progress 1, so no rounding error is left at the
                // end.
                std::invoke(property.set, *node, std::lerp(property.from, property.to, progress));
            }
        }
    }

private:
    using Getter = float (Node::*)() const;
    using Setter = void (Node::*)(float);

    struct Property {
        Getter get;
        Setter set;
        float to;
        float from = 0;
    };

    void add(Getter get, Setter set, std::optional<float> to) {
        if (to) {
            properties_.push_back({get, set, *to});
        }
    }

    std::weak_ptr<Node> node_;
    std::vector<Property> properties_;
};

}  // namespace

Sequence::Sequence(const std::shared_ptr<Track>& track) : Handle(track), track_(track) {}

Sequence Sequence::tween(const std::shared_ptr<Node>& node, const Tween& to, Millis time,
                         Easing easing) const {
    // Shared by both closures, because `apply` needs the start values that `begin` has stored.
    const auto motion = std::make_shared<NodeMotion>(node, to);
    track_->append({.time = time,
                    .begin = [motion] { motion->begin(); },
                    .apply = [motion, easing](float t) { motion->apply(ease(easing, t)); }});
    return *this;
}

Sequence Sequence::animate(Millis time, std::function<void(float)> apply, Easing easing) const {
    track_->append(
        {.time = time, .apply = [apply = std::move(apply), easing](float t) { apply(ease(easing, t)); }});
    return *this;
}

Sequence Sequence::wait(Millis time) const {
    track_->append({.time = time});
    return *this;
}

Sequence Sequence::then(std::function<void()> action) const {
    // The step has no time of its own, so it runs as soon as the step before it ends.
    track_->append({.action = std::move(action)});
    return *this;
}

Handle Sequence::loop() const {
    // Throws if the steps so far take no time in total, so the timed steps must be appended first.
    track_->makeEndless();
    return *this;
}

}  // namespace quenzy
