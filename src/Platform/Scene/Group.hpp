#pragma once

#include "Platform/Scene/Node.hpp"

namespace quenzy {

/// An ordered list of display objects, the first at the bottom, that move and fade as one.
class Group : public Node {
public:
    Group() = default;
    ~Group() override;

    /// Creates a child on top of the others.
    template <typename T, typename... Args>
    std::shared_ptr<T> make(Args&&... args) {
        return add(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// Puts `child` on top, taking it from wherever it was.
    template <typename T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        insert(children_.size(), child);
        return child;
    }

    /// Index 0 is the bottom; an index past the end is the top.
    void insert(std::size_t index, std::shared_ptr<Node> child);
    void remove(Node& child);
    void removeAll();

    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    /// Shows, and lets touches reach, only what lies within this part of the group.
    void setClip(const Rect& localArea) { clip_ = localArea; }
    bool isClipped() const { return clip_.has_value(); }

    /// Around all children, hidden ones included.
    Rect localBounds() const override;

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;
    bool hitContent(Vec2 localPoint, std::vector<std::shared_ptr<Node>>& hits) override;

private:
    std::vector<std::shared_ptr<Node>> children_;
    std::optional<Rect> clip_;
};

}  // namespace quenzy
