#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Platform/Core/Signal.hpp"
#include "Platform/Core/Singleton.hpp"
#include "Platform/Input/InputEvents.hpp"

namespace quenzy {

class Node;

/// Routes what the back end reports to those who listen for it through their `Scope`.
///
/// A new touch is offered to the objects under it from the top down, and then to the app-wide
/// listeners. Whoever takes it has its focus, and is the only one to hear its later phases.
class Input : public Singleton<Input> {
public:
    void sendTouch(const Touch& touch);
    void sendKey(Key key);
    void sendText(std::string text) const;
    void sendWheel(const WheelTurned& turn) const;
    void sendShake() const;
    /// Cancels every touch that is still down.
    void cancelTouches();

    /// While set, the keyboard types instead of standing in for gestures.
    bool wantsText() const { return wantsText_; }
    void setWantsText(bool wanted) { wantsText_ = wanted; }

    Signal<bool(const Touch&)>& freeTouchListeners() { return freeTouchListeners_; }
    Signal<bool(Key)>& keyListeners() { return keyListeners_; }
    /// These get the keys in place of the others while the stage's modal layer is in use.
    Signal<bool(Key)>& modalKeyListeners() { return modalKeyListeners_; }
    std::size_t listenerCount() const;

private:
    using Hits = std::vector<std::shared_ptr<Node>>;

    struct Finger {
        Vec2 start;
        Vec2 last;
        std::weak_ptr<Node> focus;
        /// No display object took it, so it belongs to the app-wide listeners.
        bool isFree = false;
        bool mayTap = true;
        bool beganModal = false;
    };

    static void announceAct();
    void begin(const Touch& touch);
    void follow(const Touch& touch, const Finger& finger);
    static Hits hitsAt(Vec2 position);
    static bool isModal();

    std::map<int, Finger> fingers_;
    bool wantsText_ = false;
    Signal<bool(const Touch&)> freeTouchListeners_;
    Signal<bool(Key)> keyListeners_;
    Signal<bool(Key)> modalKeyListeners_;
};

}  // namespace quenzy
