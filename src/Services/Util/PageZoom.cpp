/*
 * Zooms the page about the point between two fingers by adding one amount to both of its scales,
 * and pans it within the screen's bounds. `startPinch` saves the page's scale and x, which
 * `magnify` and `restore` read, so it must come before them. `endPinch` either keeps the
 * magnification as the base of the next pinch or shrinks the page and restores it.
 */
#include "Services/Util/PageZoom.hpp"

#include <utility>

#include "Platform/Scene/Stage.hpp"

namespace quenzy {
namespace {

constexpr float MIN_MAGNIFICATION = 0.01F;
constexpr float MAX_MAGNIFICATION = 2;
constexpr float KEEP_MAGNIFICATION = 0.25F;
constexpr float MAGNIFICATION_PER_POINT = 0.003F;
constexpr Millis SHRINK_TIME = 100ms;
constexpr float MIN_GLIDE_STEP = 5;
constexpr Millis GLIDE_TIME_PER_POINT = 8ms;

/// The paytable and rules pages.
constexpr Rect ZOOMABLE{0, -2 * Stage::HEIGHT, Stage::WIDTH, 2 * Stage::HEIGHT};

/// Unlike std::clamp it bears a range that rounding has turned inside out.
float within(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}

}  // namespace

void PageZoom::startPinch(Vec2 midpoint) {
    savedView_ = savedView_.value_or(View{page_->xScale(), page_->x()});
    busy_ = true;
    firstDistance_.reset();
    lastPanStep_ = {};

    // The pivot becomes the page point under the midpoint. Dividing by the scale converts to the
    // page's own units: at scale 2, a midpoint 100 points right of the pivot is 50 units away.
    const Vec2 fromPivot = midpoint - page_->position();
    page_->setReferencePoint(page_->referencePoint() +
                             Vec2{fromPivot.x / page_->xScale(), fromPivot.y / page_->yScale()});
    magnify(std::min(magnification() + MIN_MAGNIFICATION, MAX_MAGNIFICATION));
}

void PageZoom::pinch(float fingerDistance) {
    // The first distance reported is the baseline. From a kept magnification of 0.5, fingers 100
    // points further apart than that give 0.5 + 100 * 0.003 = 0.8.
    firstDistance_ = firstDistance_.value_or(fingerDistance);
    const float change = (fingerDistance - *firstDistance_) * MAGNIFICATION_PER_POINT;
    magnify(std::clamp(keptMagnification_ + change, MIN_MAGNIFICATION, MAX_MAGNIFICATION));
    // With a zero step, `bounded` returns just the correction that the new scale calls for.
    page_->translate(bounded({}));
}

void PageZoom::endPinch(std::function<void()> onRestored) {
    // A kept zoom leaves `savedView_` set, so `isZoomed()` stays true and `onRestored` is not
    // called.
    if (magnification() >= KEEP_MAGNIFICATION) {
        keptMagnification_ = magnification();
        busy_ = false;
        return;
    }
    // The magnification is captured once, because `magnify` changes what `magnification()`
    // returns. From 0.2, half the time leaves 0.1.
    const auto shrink = [this, from = magnification()](float progress) {
        magnify(from * (1 - progress));
        page_->translate({bounded({}).x, 0});
    };
    scope_.animate(SHRINK_TIME, shrink).then([this] { restore(); }).then(std::move(onRestored));
}

void PageZoom::pan(Vec2 step) {
    page_->translate(bounded(step));
    lastPanStep_ = step;
}

void PageZoom::glide() {
    // Taking the step out means that one pan feeds one glide. A step of (6, 8) is 10 points long
    // and glides for 80 ms.
    const Vec2 step = std::exchange(lastPanStep_, {});
    if (std::abs(step.x) > MIN_GLIDE_STEP || std::abs(step.y) > MIN_GLIDE_STEP) {
        const Vec2 to = page_->position() + bounded(step);
        glide_ = scope_.tween(page_, {.x = to.x, .y = to.y}, step.length() * GLIDE_TIME_PER_POINT,
                              Easing::OutExpo);
    }
}

void PageZoom::magnify(float amount) {
    page_->setXScale(savedView_->xScale + amount);
    page_->setYScale(1 + amount);
}

Vec2 PageZoom::bounded(Vec2 step) const {
    const Vec2 corner = ZOOMABLE.topLeft() - page_->referencePoint();
    const Rect pages{page_->x() + corner.x * page_->xScale(), page_->y() + corner.y * page_->yScale(),
                     ZOOMABLE.width * page_->xScale(), ZOOMABLE.height * page_->yScale()};
    const Rect screen = Stage::screenArea();
    // If the pages reach 30 points past the screen's left edge and 50 past its right, x steps from
    // -50 to 30 are allowed.
    return {within(step.x, screen.right() - pages.right(), screen.x - pages.x),
            within(step.y, screen.bottom() - pages.bottom(), screen.y - pages.y)};
}

void PageZoom::restore() {
    page_->setReferencePoint(Vec2{});
    page_->setX(savedView_->x);
    savedView_.reset();
    keptMagnification_ = 0;
    busy_ = false;
}

}  // namespace quenzy
