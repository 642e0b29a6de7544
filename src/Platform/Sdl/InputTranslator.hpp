#pragma once

#include "Platform/Input/InputEvents.hpp"

union SDL_Event;

namespace quenzy {

/// Turns the desktop's input into that of a touch screen. The mouse is a finger, and with Ctrl held a
/// second one mirrors it about the middle of the stage; Esc is the back key and Space is a shake.
class InputTranslator {
public:
    /// Passes `event` on to `Input` if it is input.
    void translate(const SDL_Event& event, Size window);

private:
    void sendMouse(TouchPhase phase, Vec2 position);

    bool isMouseDown_ = false;
    bool isMirrored_ = false;
};

}  // namespace quenzy
