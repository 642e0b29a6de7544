/*
 * Scrolls the page column and stacks its children by layer. Touches are turned into fingers in the
 * parent's coordinates: one finger drags the page, or pans it while it is zoomed, and a second one
 * starts a pinch in `PageZoom`. Letting go of an unzoomed page starts a snap to one of three
 * offsets. Along the way `wintableVisible_` records what was last announced about the paytable.
 */
#include "Services/Util/VerticalScroll.hpp"

#include <array>

#include "Platform/Scene/Stage.hpp"

namespace quenzy {
namespace {

constexpr float PAYTABLE_OFFSET = Stage::HEIGHT;
constexpr float RULES_OFFSET = 2 * Stage::HEIGHT;
/// A release above these offsets goes to the paytable page and to the rules page.
constexpr float SCROLL_BACK = 300;
constexpr float SCROLL_BACK_RULES = 900;
constexpr float WINTABLE_IN_VIEW = 60;
/// How far the column can be pulled beyond its ends, and the share of the finger's way that it goes there.
constexpr float OVERPULL = 100;
constexpr float OVERPULL_GIVE = 0.1F;
constexpr Millis SNAP_TIME = 400ms;

// The layer's value is the index, so the names must keep the order of `Layer`. `indexAbove` finds
// children by these names.
std::string nameOf(Layer layer) {
    constexpr std::array NAMES{
        "",          "reels",  "animation",          "background",        "backgroundRect", "winlines",
        "bonusGame", "gameUI", "bonusGameAnimation", "bonusGameOkButton", "doubleUp"};
    return NAMES.at(static_cast<std::size_t>(layer));
}

}  // namespace

VerticalScroll::VerticalScroll() {
    scope_.onFreeTouch([this](const Touch& event) {
        touch(event);
        return true;
    });
}

void VerticalScroll::setTopBottom(float top, float /*bottom*/) {
    top_ = top;
}

void VerticalScroll::expandToFullScreen() {
    scaleFactor_ = Stage::stretchFactor();
    page_->setAlpha(0);
    // `PageZoom` saves this x scale when a pinch starts and adds the magnification to it.
    page_->setXScale(scaleFactor_);
}

void VerticalScroll::add(const std::shared_ptr<Node>& object, Layer layer) {
    if (layer != Layer::none) {
        object->setName(nameOf(layer));
    }
    if (const auto index = indexFor(layer)) {
        page_->insert(*index, object);
    }
}

void VerticalScroll::insert(const std::shared_ptr<Node>& object, std::optional<int> position) {
    const int top = static_cast<int>(page_->children().size());
    // Positions count from 1. With four children and no position, 4 - 1 = 3 puts the object under
    // the fourth; on an empty page the lower bound of 1 gives index 0.
    page_->insert(static_cast<std::size_t>(std::max(position.value_or(top), 1) - 1), object);
}

// The index is worked out afresh for each object, so the order of adding matters: a second
// `winlines` object lands right above `backgroundRect`, under the first one.
std::optional<std::size_t> VerticalScroll::indexFor(Layer layer) const {
    switch (layer) {
        case Layer::reels: return 0;
        case Layer::animation:
        case Layer::background: return 1;
        case Layer::backgroundRect:
        case Layer::bonusGame: return indexAbove(Layer::background);
        case Layer::winlines: return indexAbove(Layer::backgroundRect);
        default: return page_->children().size();
    }
}

std::optional<std::size_t> VerticalScroll::indexAbove(Layer layer) const {
    const auto& stack = page_->children();
    const auto anchor = std::ranges::find(stack, nameOf(layer), &Node::name);
    if (anchor == stack.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(anchor - stack.begin()) + 1;
}

void VerticalScroll::touch(const Touch& touch) {
    zoom_.stopGlide();
    // Seen from the page's parent, a gesture keeps its direction when the whole stage is turned over.
    const Group* const parent = page_->parent();
    const Finger finger{touch.id, parent != nullptr ? parent->fromStage(touch.position) : touch.position};
    const bool isOurs = (followed_ && followed_->id == touch.id) || (second_ && second_->id == touch.id);

    if (touch.phase == TouchPhase::began) {
        touchDown(finger);
    } else if (isOurs && touch.isOver()) {
        release();
    } else if (isOurs) {
        move(finger);
    }
}

void VerticalScroll::touchDown(const Finger& finger) {
    // A third finger, or one that lands while the page shrinks back, is ignored and cannot replace
    // either finger of the pinch.
    if (zoom_.isBusy()) {
        return;
    }
    // Decided by the first finger and kept for the whole gesture, so dragging onto the paytable
    // does not allow a pinch halfway. A kept zoom keeps the permission too.
    zoomAllowed_ = zoomAllowed_.value_or(page_->y() >= PAYTABLE_OFFSET && page_->y() <= RULES_OFFSET);
    snap_.cancel();
    if (followed_ && followed_->id != finger.id && *zoomAllowed_) {
        startPinch(finger);
    } else {
        // Where zooming is not allowed, a later finger takes over the drag and the earlier one is
        // no longer followed.
        followed_ = finger;
    }
}

void VerticalScroll::move(const Finger& finger) {
    // `followed_` is set here: `second_` is only filled beside it, and `release` clears both.
    Finger& known = finger.id == followed_->id ? *followed_ : *second_;
    // The new position is stored before the pinch distance is measured below.
    const Vec2 step = finger.position - std::exchange(known.position, finger.position);
    if (second_) {
        zoom_.pinch((second_->position - followed_->position).length());
    } else if (zoom_.isZoomed()) {
        zoom_.pan(step);
    } else {
        drag(step.y);
    }
}

void VerticalScroll::release() {
    // Lifting either finger of a pinch lets go of both. The one still down does nothing more until
    // it touches down again.
    followed_.reset();
    if (second_) {
        endPinch();
    } else if (zoom_.isZoomed()) {
        zoom_.glide();
    } else {
        zoomAllowed_.reset();
        startSnap();
    }
}

void VerticalScroll::drag(float step) {
    checkWintableVisible();
    const bool beyondEnd = page_->y() > top_ || page_->y() < 0;
    // Past an end, a step of 20 moves the page by 2.
    const float offset = page_->y() + (beyondEnd ? step * OVERPULL_GIVE : step);
    page_->setY(std::clamp(offset, -OVERPULL, RULES_OFFSET + OVERPULL));
    // The clamp cut the step, so the page is at its furthest and snaps back even with the finger
    // still down.
    if (page_->y() != offset) {
        startSnap();
    }
}

void VerticalScroll::startPinch(const Finger& second) {
    second_ = second;
    zoom_.startPinch((followed_->position + second.position) * 0.5F);
    // Announced without a check, wherever the page stands. The check after the page is restored
    // corrects it if needed.
    sendWintableVisible(true);
}

void VerticalScroll::endPinch() {
    second_.reset();
    // Runs only if the zoom was not kept; a kept zoom neither snaps nor gives up the permission to
    // zoom.
    zoom_.endPinch([this] {
        zoomAllowed_.reset();
        startSnap();
        checkWintableVisible();
    });
}

void VerticalScroll::startSnap() {
    // `snap_` holds either the waiting timer or the running tween, so one cancel stops whichever
    // there is and repeated calls leave a single snap.
    snap_.cancel();
    snap_ = scope_.after(0ms, [this] { snap(); });
}

void VerticalScroll::snap() {
    const float offset = page_->y();
    // An offset of exactly 300 returns to the game, 301 goes to the paytable and 901 to the rules.
    const float rest = offset > SCROLL_BACK_RULES ? RULES_OFFSET : offset > SCROLL_BACK ? PAYTABLE_OFFSET : 0;
    snap_ =
        scope_.tween(page_, {.y = rest}, SNAP_TIME, Easing::OutQuad).then([this] { checkWintableVisible(); });
    // A flick can carry the page this far in a single step, before any step has seen the paytable in view.
    if (rest > 0) {
        checkWintableVisible();
    }
}

void VerticalScroll::checkWintableVisible() {
    const bool inView = page_->y() > WINTABLE_IN_VIEW;
    if (inView != wintableVisible_) {
        sendWintableVisible(inView);
    }
}

void VerticalScroll::sendWintableVisible(bool visible) {
    // Stored before the event goes out, so a check made by a listener compares with the new value.
    wintableVisible_ = visible;
    dispatch(SetWintableTextVisible{visible});
}

}  // namespace quenzy
