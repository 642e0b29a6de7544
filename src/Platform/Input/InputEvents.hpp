#pragma once

#include <string>

#include "Platform/Scene/Geometry.hpp"

namespace quenzy {

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase;
    /// The same for all phases of one finger.
    int id;
    /// In stage coordinates.
    Vec2 position;

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// A touch that ended about where it began. It is sent after the touch's end, whoever handled that.
struct Tap {
    Vec2 position;
};

/// Sent once per press; only the editing keys repeat while held.
enum class Key { back, volumeUp, volumeDown, enter, backspace, deleteForward, left, right, home, end };

/// The only keys that the game leaves to the system.
constexpr bool isVolumeKey(Key key) {
    return key == Key::volumeUp || key == Key::volumeDown;
}

/// An app-wide event, sent before a touch, a key, text, a turn of the wheel or a shake is passed on: the
/// player is acting in this frame.
struct PlayerActs {};

/// An app-wide event: UTF-8 text typed or pasted while `Input::wantsText`.
struct TextEntered {
    std::string text;
};

/// An app-wide event: the mouse wheel has turned.
struct WheelTurned {
    /// Where the pointer is, in stage coordinates.
    Vec2 position;
    /// Positive when the player wants to see what lies above.
    float notches;
};

}  // namespace quenzy
