/*
 * Fades a control's face between full and dimmed alpha as the panel's situation changes, while a
 * press or release takes effect at once. Both write the same alpha, so a running fade is cancelled
 * first.
 */
#include "Engine/GameCore/Panel/BarControl.hpp"

#include <algorithm>
#include <utility>

#include "Platform/Ui/Button.hpp"
#include "Services/Util/MemoryManager.hpp"

namespace quenzy {
namespace {

constexpr float DIMMED_ALPHA = 0.4F;
constexpr Millis DIM_TIME = 200ms;

}  // namespace

BarControl::BarControl(Group& bar, const std::string& picture, float left, std::vector<DIM> dimmedIn)
    : face_(bar.make<Group>()),
      plate_(MemoryManager::newImage(*face_, picture, {left, TOP})),
      dimmedIn_(std::move(dimmedIn)) {}

void BarControl::dim(DIM situation) {
    const bool dimmed = situation == DIM::ALL || std::ranges::find(dimmedIn_, situation) != dimmedIn_.end();
    restingAlpha_ = dimmed ? DIMMED_ALPHA : 1;
    fade_.cancelAll();
    fade_.tween(face_, {.alpha = restingAlpha_}, DIM_TIME);
}

void BarControl::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) {
        fade_.cancelAll();
        // A release goes back to the alpha that the last `dim` chose, which may have changed
        // during the press.
        face_->setAlpha(pressed ? PRESSED_ALPHA : restingAlpha_);
    }
}

}  // namespace quenzy
