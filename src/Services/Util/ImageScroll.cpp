#include "Services/Util/ImageScroll.hpp"

#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Services/Globals.hpp"

namespace quenzy {
namespace {

constexpr float RIGHT_MARGIN = 15;
constexpr float SPACER_HEIGHT = 20;

/// The share of a move that the column follows while it is past an end.
constexpr float OVERDRAG_SHARE = 0.5F;
/// The share of its speed that the column keeps from frame to frame.
constexpr float FRICTION = 0.882F;
constexpr float LEAST_SPEED = 0.01F;
constexpr Millis SPRING_TIME = 400ms;

}  // namespace

ImageScroll::ImageScroll(const std::vector<std::shared_ptr<Node>>& images, float bottomMargin)
    : content_(std::make_shared<Group>()) {
    for (const auto& image : images) {
        stack(image);
    }
    if (!images.empty()) {
        stack(std::make_shared<Rectangle>(Rect{0, 0, images.back()->width(), SPACER_HEIGHT}, TRANSPARENT));
    }
    lowerLimit_ = Stage::HEIGHT - content_->height() - bottomMargin;
    scope_.onTouch(*content_, [this](const Touch& event) {
        touch(event);
        return true;
    });
}

void ImageScroll::stack(const std::shared_ptr<Node>& node) {
    node->place(Anchor::TOP_RIGHT, {Stage::WIDTH - RIGHT_MARGIN, content_->height()});
    content_->add(node);
}

void ImageScroll::touch(const Touch& touch) {
    if (!lastEventId_ && touch.phase == TouchPhase::began) {
        grab(touch);
    } else if (touch.id == lastEventId_) {
        touch.isOver() ? letGo() : drag(touch);
    }
}

void ImageScroll::grab(const Touch& touch) {
    lastEventId_ = touch.id;
    prevPos_ = touch.position.y;
    velocity_ = 0;
    glide_.cancel();
}

void ImageScroll::drag(const Touch& touch) {
    velocity_ = (touch.position.y - prevPos_) * Globals::GLOBAL_LANDSCAPE_MULTI();
    prevPos_ = touch.position.y;
    content_->translate({0, isPastAnEnd() ? velocity_ * OVERDRAG_SHARE : velocity_});
}

void ImageScroll::letGo() {
    lastEventId_.reset();
    glide_ = scope_.everyFrame([this] { enterFrame(); });
}

void ImageScroll::enterFrame() {
    velocity_ *= FRICTION;
    if (isPastAnEnd()) {
        glide_.cancel();
        springBack();
    } else if (std::abs(velocity_) < LEAST_SPEED) {
        glide_.cancel();
    } else {
        content_->translate({0, velocity_});
    }
}

void ImageScroll::springBack() {
    // A column that is shorter than the stage has only its lower end to rest on.
    const float end = std::max(std::min(content_->y(), 0.0F), lowerLimit_);
    scope_.tween(content_, {.y = end}, SPRING_TIME, Easing::OutQuad);
}

}  // namespace quenzy
