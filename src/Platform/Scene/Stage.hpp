#pragma once

#include "Platform/Core/Singleton.hpp"
#include "Platform/Scene/Group.hpp"

namespace quenzy {

/// The top of the scene graph: 800 x 600 points, in the middle of a screen that may be wider.
class Stage : public Singleton<Stage> {
public:
    static constexpr float WIDTH = 800;
    static constexpr float HEIGHT = 600;
    static constexpr Rect AREA{0, 0, WIDTH, HEIGHT};

    explicit Stage(float screenOriginX) : screenOriginX_(screenOriginX) {}

    /// The group that screens are added to.
    static const std::shared_ptr<Group>& root() { return getInstance().root_; }
    /// Lies above the root, for dialogs. While it holds anything, no input gets past it.
    static const std::shared_ptr<Group>& modalLayer() { return getInstance().modalLayer_; }

    /// The stage x of the screen's left edge: 0, or negative on a screen wider than 4:3.
    static float screenOriginX() { return getInstance().screenOriginX_; }
    /// All that can be seen, in stage coordinates.
    static Rect screenArea();
    /// The horizontal scale that makes the stage's width fill the screen's.
    static float stretchFactor() { return screenArea().width / WIDTH; }
    /// Stretches a group that is laid out on the stage, about the stage's middle, to the screen's width.
    static void expandToFullScreen(Group& group);

    bool isLayer(const Node& node) const { return &node == root_.get() || &node == modalLayer_.get(); }
    /// Replaces the contents of `list` with the frame as it stands.
    void draw(DrawList& list) const;

private:
    float screenOriginX_;
    std::shared_ptr<Group> root_ = std::make_shared<Group>();
    std::shared_ptr<Group> modalLayer_ = std::make_shared<Group>();
};

}  // namespace quenzy
