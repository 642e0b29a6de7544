/*
 * Turns raw touches, keys, text, wheel turns and shakes into calls to listeners. Each report is
 * first announced as `PlayerActs`, then routed by whether the modal layer has children. A finger
 * is remembered from its `began` to its end, so that later phases reach whoever took it, and may
 * finish as a tap.
 */
#include "Platform/Input/Input.hpp"

#include "Platform/Core/Dispatcher.hpp"
#include "Platform/Core/ErrorTrap.hpp"
#include "Platform/Core/Notices.hpp"
#include "Platform/Scene/Stage.hpp"

namespace quenzy {
namespace {

/// How far a finger may stray and still tap.
constexpr float TAP_SLOP = 10;

}  // namespace

void Input::sendTouch(const Touch& touch) {
    announceAct();
    if (touch.phase == TouchPhase::began) {
        ErrorTrap::run([&] { begin(touch); });
        return;
    }
    const auto found = fingers_.find(touch.id);
    if (found == fingers_.end()) {
        return;
    }
    Finger& known = found->second;
    known.last = touch.position;
    // Straying is final: a finger that starts at x = 100 and moves to 111 cannot tap, even if it
    // returns to 105.
    known.mayTap = known.mayTap && (touch.position - known.start).length() <= TAP_SLOP;
    // A copy, since the entry may be erased below, before any listener hears of the touch.
    const Finger finger = known;
    if (touch.isOver()) {
        fingers_.erase(found);
    }
    ErrorTrap::run([&] { follow(touch, finger); });
}

void Input::sendKey(Key key) {
    announceAct();
    ErrorTrap::run([&] { (isModal() ? modalKeyListeners_ : keyListeners_).offer(key); });
}

void Input::sendText(std::string text) const {
    announceAct();
    if (wantsText_ && !isModal()) {
        ErrorTrap::run([&] { dispatch(TextEntered{std::move(text)}); });
    }
}

void Input::sendWheel(const WheelTurned& turn) const {
    announceAct();
    if (!isModal()) {
        ErrorTrap::run([&] { dispatch(turn); });
    }
}

void Input::sendShake() const {
    announceAct();
    if (!isModal()) {
        ErrorTrap::run([] { dispatch(DeviceShaken{}); });
    }
}

void Input::cancelTouches() {
    // Starts from the first entry each time, because listeners may change the map. It ends only if
    // `isOver` holds for a cancelled touch, which makes `sendTouch` erase the finger.
    while (!fingers_.empty()) {
        const auto& [id, finger] = *fingers_.begin();
        sendTouch({TouchPhase::cancelled, id, finger.last});
    }
}

void Input::announceAct() {
    // Has its own trap, so an exception here does not keep the event itself from its listeners.
    ErrorTrap::run([] { dispatch(PlayerActs{}); });
}

std::size_t Input::listenerCount() const {
    return freeTouchListeners_.size() + keyListeners_.size() + modalKeyListeners_.size();
}

void Input::begin(const Touch& touch) {
    // The modal state is noted before any listener runs, as a listener may open or close a modal.
    Finger finger{.start = touch.position, .last = touch.position, .beganModal = isModal()};
    const Hits hits = hitsAt(touch.position);
    const auto taker =
        std::ranges::find_if(hits, [&](const auto& node) { return node->touchListeners().offer(touch); });
    if (taker != hits.end()) {
        finger.focus = *taker;
    } else if (!finger.beganModal) {
        finger.isFree = true;
        freeTouchListeners_.offer(touch);
    }
    fingers_[touch.id] = finger;
}

void Input::follow(const Touch& touch, const Finger& finger) {
    // The tap is for what the player saw, not for what the end of the touch brings up.
    const bool taps = touch.phase == TouchPhase::ended && finger.mayTap && finger.beganModal == isModal();
    const Hits tapped = taps ? hitsAt(touch.position) : Hits{};

    // The focus is held weakly: once that node is gone, later phases go to nobody, because
    // `isFree` stayed false.
    if (const auto focus = finger.focus.lock()) {
        focus->touchListeners().offer(touch);
    } else if (finger.isFree) {
        freeTouchListeners_.offer(touch);
    }
    // A tap is offered apart from the focus, so a node that ignored the touch can still take it.
    for (const auto& node : tapped) {
        if (node->tapListeners().offer(Tap{touch.position})) {
            break;
        }
    }
}

Input::Hits Input::hitsAt(Vec2 position) {
    Hits hits;
    if (Stage::screenArea().contains(position)) {
        (isModal() ? Stage::modalLayer() : Stage::root())->collectHits(position, hits);
    }
    return hits;
}

bool Input::isModal() {
    return !Stage::modalLayer()->children().empty();
}

}  // namespace quenzy
