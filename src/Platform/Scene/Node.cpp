/*
 * Places an object, draws it and finds it under a point, all through one transform made of its
 * reference point, scale, rotation and position. Drawing combines the parent's state with the
 * object's own, while hit testing takes the parent's point back through the inverse. Questions
 * about the stage climb the chain of parents.
 */
#include "Platform/Scene/Node.hpp"

#include "Platform/Scene/Stage.hpp"

namespace quenzy {

void Node::setReferencePoint(Anchor anchor) {
    setReferencePoint(pointAt(anchor));
    // Stored after the call, because the overload for a point clears it.
    anchor_ = anchor;
}

void Node::setReferencePoint(Vec2 localPoint) {
    // The position takes up the step as scaled and turned: at scale 2, unrotated, moving the
    // reference by (50, 20) moves the position by (100, 40).
    position_ = position_ + transform().applyToStep(localPoint - reference_);
    reference_ = localPoint;
    anchor_.reset();
}

void Node::place(Anchor anchor, Vec2 position) {
    setReferencePoint(anchor);
    position_ = position;
}

bool Node::isShown() const {
    // The climb has to end at a layer of the stage, so a detached tree is not shown.
    return isDrawn() && (parent_ != nullptr ? parent_->isShown() : Stage::getInstance().isLayer(*this));
}

Vec2 Node::fromStage(Vec2 stagePoint) const {
    return stageTransform().inverse().value_or(Transform{}).apply(stagePoint);
}

void Node::removeSelf() {
    if (parent_ != nullptr) {
        parent_->remove(*this);
    }
}

void Node::toFront() {
    if (parent_ != nullptr) {
        parent_->add(shared_from_this());
    }
}

void Node::draw(DrawList& list, const DrawState& parentState) const {
    if (isDrawn()) {
        drawContent(list, {.transform = parentState.transform * transform(),
                           .tint = parentState.tint * tint_,
                           .alpha = parentState.alpha * alpha_,
                           .blend = blend_ == Blend::Normal ? parentState.blend : blend_,
                           .clip = parentState.clip});
    }
}

void Node::collectHits(Vec2 point, std::vector<std::shared_ptr<Node>>& hits) {
    if (!isDrawn() && !hitTestable_) {
        return;
    }
    const std::optional<Transform> toLocal = transform().inverse();
    if (toLocal && hitContent(toLocal->apply(point), hits)) {
        hits.push_back(shared_from_this());
    }
}

void Node::setInitialFrame(Vec2 topLeft, Size size) {
    size_ = size;
    position_ = topLeft;
    // The corner serves as the reference first; centring then moves the position of a 100 x 40
    // object at (10, 20) to (60, 40).
    reference_ = {};
    setReferencePoint(Anchor::CENTRE);
}

void Node::resize(Size size) {
    size_ = size;
    if (anchor_) {
        reference_ = pointAt(*anchor_);
    }
}

bool Node::hitContent(Vec2 localPoint, std::vector<std::shared_ptr<Node>>& /*hits*/) {
    return localBounds().contains(localPoint);
}

Vec2 Node::pointAt(Anchor anchor) const {
    const Rect box = localBounds();
    return {box.x + box.width * anchor.x, box.y + box.height * anchor.y};
}

Transform Node::stageTransform() const {
    return parent_ != nullptr ? parent_->stageTransform() * transform() : transform();
}

}  // namespace quenzy
