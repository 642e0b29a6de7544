#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Signal.hpp"
#include "Platform/Input/InputEvents.hpp"
#include "Platform/Scene/DrawList.hpp"

namespace quenzy {

class Group;

/// A place within an object's bounds, as shares of its width and height.
struct Anchor {
    float x;
    float y;

    static const Anchor TOP_LEFT, TOP_CENTRE, TOP_RIGHT;
    static const Anchor CENTRE_LEFT, CENTRE, CENTRE_RIGHT;
    static const Anchor BOTTOM_LEFT, BOTTOM_CENTRE, BOTTOM_RIGHT;
};

inline constexpr Anchor Anchor::TOP_LEFT{0, 0}, Anchor::TOP_CENTRE{0.5F, 0}, Anchor::TOP_RIGHT{1, 0};
inline constexpr Anchor Anchor::CENTRE_LEFT{0, 0.5F}, Anchor::CENTRE{0.5F, 0.5F},
    Anchor::CENTRE_RIGHT{1, 0.5F};
inline constexpr Anchor Anchor::BOTTOM_LEFT{0, 1}, Anchor::BOTTOM_CENTRE{0.5F, 1}, Anchor::BOTTOM_RIGHT{1, 1};

/// A display object.
///
/// It is created by its top-left corner. From then on its position is that of its reference point,
/// about which it also scales and turns: its centre unless another is set (for a group, its origin).
class Node : public std::enable_shared_from_this<Node> {
public:
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    void translate(Vec2 step) { position_ = position_ + step; }

    /// In the object's own coordinates.
    Vec2 referencePoint() const { return reference_; }
    /// Changes the reference point without moving the object. It stays on its anchor when the object
    /// changes size, so a text anchored on the right grows to the left.
    void setReferencePoint(Anchor anchor);
    void setReferencePoint(Vec2 localPoint);
    /// Sets the reference point and puts it at `position`.
    void place(Anchor anchor, Vec2 position);

    float xScale() const { return scale_.x; }
    float yScale() const { return scale_.y; }
    void setXScale(float scale) { scale_.x = scale; }
    void setYScale(float scale) { scale_.y = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }

    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0F, 1.0F); }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and every group above it, up to the stage, is visible and not fully transparent.
    bool isShown() const;

    /// Multiplied into the object's colours.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    void setBlend(Blend blend) { blend_ = blend; }

    /// An object that is hidden or at alpha 0 takes no touches, unless it is hit-testable.
    void setHitTestable(bool hitTestable) { hitTestable_ = hitTestable; }

    /// Free for its owner's use. An image or sprite starts with the name of its file.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Unscaled, in the object's own coordinates.
    virtual Rect localBounds() const { return {0, 0, size_.width, size_.height}; }
    float width() const { return localBounds().width; }
    float height() const { return localBounds().height; }
    /// As placed, in the coordinates of its parent.
    Rect bounds() const { return transform().boundsOf(localBounds()); }
    Rect stageBounds() const { return stageTransform().boundsOf(localBounds()); }
    Vec2 toStage(Vec2 localPoint) const { return stageTransform().apply(localPoint); }
    Vec2 fromStage(Vec2 stagePoint) const;

    Group* parent() const { return parent_; }
    /// Takes it out of its group. It dies, and frees its textures, once nobody else holds it.
    void removeSelf();
    void toFront();

    Signal<bool(const Touch&)>& touchListeners() { return touchListeners_; }
    Signal<bool(const Tap&)>& tapListeners() { return tapListeners_; }

    void draw(DrawList& list, const DrawState& parentState) const;
    /// Appends the objects under a point of the parent's: the topmost first, a group after its children.
    void collectHits(Vec2 point, std::vector<std::shared_ptr<Node>>& hits);

protected:
    Node() = default;

    /// Gives a new object its size and, by its top-left corner, its place.
    void setInitialFrame(Vec2 topLeft, Size size);
    /// Changes the size about the reference point.
    void resize(Size size);

    virtual void drawContent(DrawList& list, const DrawState& state) const = 0;
    virtual bool hitContent(Vec2 localPoint, std::vector<std::shared_ptr<Node>>& hits);

private:
    friend class Group;

    bool isDrawn() const { return visible_ && alpha_ > 0; }
    Vec2 pointAt(Anchor anchor) const;
    Transform transform() const { return Transform::placing(reference_, scale_, rotation_, position_); }
    Transform stageTransform() const;

    Group* parent_ = nullptr;
    Size size_;
    Vec2 position_;
    Vec2 reference_;
    std::optional<Anchor> anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float alpha_ = 1;
    Color tint_;
    Blend blend_ = Blend::Normal;
    bool visible_ = true;
    bool hitTestable_ = false;
    std::string name_;
    Signal<bool(const Touch&)> touchListeners_;
    Signal<bool(const Tap&)> tapListeners_;
};

}  // namespace quenzy
