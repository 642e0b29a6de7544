#pragma once

#include <optional>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Rectangle.hpp"

namespace quenzy {

struct GameCoreFiles;

/// The measures of a slider whose values run from 1, at the bottom, to `highest`.
struct SliderLayout {
    int highest;
    float step;
    /// The knob's centre at the highest value.
    Vec2 knobTop;
    /// The height at which a finger means the highest value.
    float touchTop;
    float gripRadius;
    Vec2 rod;

    float scaleCentreX;
    float scaleWidth;
    /// The scale ends at this share of the knob's height.
    float scaleReach;
    Color (*scaleColor)(int value);
};

/// A knob that is dragged along a rod from stop to stop, and a scale that rises with it.
class Slider {
public:
    /// Lays the scale, the rod and the knob on top of `parent`.
    Slider(Group& parent, const GameCoreFiles& files, const SliderLayout& layout);

    /// What takes the touches. Hand them on to `follow`.
    Node& grip() const { return *grip_; }
    int value() const { return value_; }
    /// A value beyond either end counts as that end.
    void set(int value);

    /// Shows or hides the knob and its rod. Only a knob that is shown can be gripped.
    void setKnobShown(bool shown);
    /// Moves the knob with the finger that holds it. Answers whether the value has changed.
    bool follow(const Touch& touch, bool mayMove);

private:
    int nearestStop(float touchY) const;

    SliderLayout layout_;
    std::shared_ptr<Rectangle> scale_;
    std::shared_ptr<Node> rod_;
    std::shared_ptr<Node> knob_;
    std::shared_ptr<Node> grip_;
    int value_ = 1;
    std::optional<int> finger_;
};

}  // namespace quenzy
