#pragma once

#include <functional>
#include <optional>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"

namespace quenzy {

/// Zooms and pans a title's page group, keeping the view on the paytable and rules pages.
/// Points and steps are in the coordinates of the page's parent.
class PageZoom {
public:
    explicit PageZoom(std::shared_ptr<Group> page) : page_(std::move(page)) {}

    /// From the start of a pinch until the page is back at its own size.
    bool isZoomed() const { return savedView_.has_value(); }
    /// While two fingers pinch, and while the page shrinks back.
    bool isBusy() const { return busy_; }

    void startPinch(Vec2 midpoint);
    void pinch(float fingerDistance);
    /// Keeps a zoom that is large enough. Otherwise it puts the page back and then calls `onRestored`.
    void endPinch(std::function<void()> onRestored);

    void pan(Vec2 step);
    /// Lets the page run on after a brisk pan.
    void glide();
    void stopGlide() const { glide_.cancel(); }

private:
    struct View {
        float xScale = 1;
        float x = 0;
    };

    float magnification() const { return page_->yScale() - 1; }
    /// Adds the same amount to both of the page's own scales.
    void magnify(float amount);
    /// As much of a step as keeps the view within bounds; what it takes to get there, if it is outside.
    Vec2 bounded(Vec2 step) const;
    void restore();

    std::shared_ptr<Group> page_;
    std::optional<View> savedView_;
    bool busy_ = false;
    float keptMagnification_ = 0;
    std::optional<float> firstDistance_;
    Vec2 lastPanStep_;
    Handle glide_;
    Scope scope_;
};

}  // namespace quenzy
