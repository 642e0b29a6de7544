/*
 * Turns a finger's height on the stage into one of the stops 1 to `highest`, and draws that stop.
 * `follow` decides whether a touch counts, `nearestStop` turns its height into a stop, and `set`
 * clamps the stop and moves knob, grip and scale together. Those three therefore agree with
 * `value_` after each change.
 */
#include "Engine/GameCore/Panel/Slider.hpp"

#include "Services/GameCoreFiles.hpp"
#include "Services/Globals.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {
namespace {

constexpr float SCALE_BOTTOM = 515;
/// On a device that is held upside down, heights are counted back from here.
constexpr float FLIPPED_ORIGIN = 597;

}  // namespace

Slider::Slider(Group& parent, const GameCoreFiles& files, const SliderLayout& layout)
    : layout_(layout),
      scale_(parent.make<Rectangle>(Rect{})),
      rod_(MemoryManager::newImage(parent, files.ui.rod, layout.rod)),
      knob_(MemoryManager::newImage(parent, files.ui.slider)),
      grip_(parent.make<Circle>(layout.knobTop, layout.gripRadius, TRANSPARENT)) {
    scale_->place(Anchor::BOTTOM_CENTRE, {layout.scaleCentreX, SCALE_BOTTOM});
    knob_->setX(layout.knobTop.x);
    // The knob starts hidden, and the `set` below gives knob, grip and scale their first height,
    // size and colour.
    setKnobShown(false);
    set(1);
}

void Slider::set(int value) {
    // The clamp takes in whatever `nearestStop` answers beyond the ends; it needs `highest` to be
    // at least 1.
    value_ = std::clamp(value, 1, layout_.highest);
    // Heights grow downwards: with `highest` 5, value 3 lies two steps below `knobTop.y`.
    const float height = layout_.knobTop.y + layout_.step * static_cast<float>(layout_.highest - value_);
    knob_->setY(height);
    grip_->setY(height);
    scale_->setSize({layout_.scaleWidth, SCALE_BOTTOM - layout_.scaleReach * height});
    scale_->setFill(layout_.scaleColor(value_));
}

void Slider::setKnobShown(bool shown) {
    rod_->setVisible(shown);
    knob_->setVisible(shown);
    grip_->setVisible(shown);
}

bool Slider::follow(const Touch& touch, bool mayMove) {
    if (touch.phase == TouchPhase::began) {
        finger_ = touch.id;
    }
    // A `moved` touch counts only from the finger that began last; an empty `finger_` equals no
    // id.
    if (touch.phase != TouchPhase::moved || touch.id != finger_ || !mayMove) {
        return false;
    }
    // A finger that slips off the grip loses it, and coming back does not help: it has to begin a
    // new touch.
    if (!grip_->stageBounds().contains(touch.position)) {
        finger_.reset();
        return false;
    }
    const int before = value_;
    set(nearestStop(touch.position.y));
    return value_ != before;
}

int Slider::nearestStop(float touchY) const {
    // Upside down, a touch at 100 counts as 497.
    const float y = Globals::GLOBAL_LANDSCAPE_MULTI() < 0 ? FLIPPED_ORIGIN - touchY : touchY;
    // Halfway between two stops, the upper one wins.
    const float stepsDown = std::ceil((y - layout_.touchTop) / layout_.step - 0.5F);
    // With a step of 40, a touch 20 below `touchTop` gives 0 steps down, and one 21 below gives 1.
    // The result may lie outside 1 to `highest`.
    return layout_.highest - static_cast<int>(stepsDown);
}

}  // namespace quenzy
