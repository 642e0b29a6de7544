#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"

namespace quenzy {

/// A column of pictures along the right edge of the stage. One finger drags it; let go, it glides on,
/// and it springs back from beyond either end. Taps on the pictures are the caller's business.
class ImageScroll {
public:
    /// The column can be raised until it ends `bottomMargin` above the stage's bottom edge.
    explicit ImageScroll(const std::vector<std::shared_ptr<Node>>& images, float bottomMargin = 0);

    /// For the caller to place. Its y is the scroll position: 0 shows the top of the column.
    const std::shared_ptr<Group>& getDG() const { return content_.shared(); }

private:
    void stack(const std::shared_ptr<Node>& node);
    bool isPastAnEnd() const { return content_->y() > 0 || content_->y() < lowerLimit_; }

    void touch(const Touch& touch);
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void letGo();
    void enterFrame();
    void springBack();

    Owned<Group> content_;
    float lowerLimit_ = 0;

    /// The touch that is followed.
    std::optional<int> lastEventId_;
    float prevPos_ = 0;
    /// The last move of the drag, and then the move per frame of the glide.
    float velocity_ = 0;
    Handle glide_;
    Scope scope_;
};

}  // namespace quenzy
