/*
 * Keeps children and their parent pointers in step, and passes drawing, bounds and touches down to
 * them. Drawing runs from the bottom up, hit testing from the top down. A clip limits all three.
 */
#include "Platform/Scene/Group.hpp"

#include <utility>

namespace quenzy {

// Children that are also owned elsewhere must not keep a pointer to a dead parent.
Group::~Group() {
    removeAll();
}

void Group::insert(std::size_t index, std::shared_ptr<Node> child) {
    // Comes before the index is clamped: moving a child of this same group to the top shortens the
    // list, so an index of 3 becomes 2.
    child->removeSelf();
    child->parent_ = this;
    const auto offset = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + offset, std::move(child));
}

void Group::remove(Node& child) {
    if (child.parent_ == this) {
        // The child must not die while the list is half rearranged.
        const std::shared_ptr<Node> removed = child.shared_from_this();
        child.parent_ = nullptr;
        std::erase(children_, removed);
    }
}

void Group::removeAll() {
    // The list is already empty while the children are let go.
    for (const auto& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
    }
}

Rect Group::localBounds() const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const Rect box = child->bounds();
        // A child without size would otherwise stretch the box to its position.
        if (box.size() != Size{}) {
            all = all.value_or(box).united(box);
        }
    }
    return clip_.value_or(all.value_or(Rect{}));
}

void Group::drawContent(DrawList& list, const DrawState& state) const {
    DrawState inner = state;
    if (clip_) {
        inner.clip = state.clip.intersected(state.transform.boundsOf(*clip_));
    }
    for (const auto& child : children_) {
        child->draw(list, inner);
    }
}

bool Group::hitContent(Vec2 localPoint, std::vector<std::shared_ptr<Node>>& hits) {
    if (clip_ && !clip_->contains(localPoint)) {
        return false;
    }
    const std::size_t before = hits.size();
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        (*child)->collectHits(localPoint, hits);
    }
    return hits.size() > before;
}

}  // namespace quenzy
