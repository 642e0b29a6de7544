/*
 * Maps SDL events to touches, keys, text, wheel turns and shakes, and hands them to the shared
 * `Input`. Positions go through a `Viewport` built for the window size given with each event, so a
 * resize needs no notice here. Only the mouse has state: whether it is pressed, and whether that
 * press is mirrored.
 */
#include "Platform/Sdl/InputTranslator.hpp"

#include <SDL.h>

#include "Platform/Input/Input.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Sdl/Viewport.hpp"

namespace quenzy {
namespace {

// Real fingers have ids from 0 up.
constexpr int MOUSE_FINGER = -1;
// Negative like the mouse's, so that neither meets a real finger's id.
constexpr int MIRRORED_FINGER = -2;

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool repeats = false;
};

// Keys not marked as repeating act once per press, however long they are held.
constexpr std::array<KeyBinding, 12> KEY_BINDINGS{{
    {SDLK_ESCAPE, Key::back},
    {SDLK_AC_BACK, Key::back},
    {SDLK_VOLUMEUP, Key::volumeUp},
    {SDLK_VOLUMEDOWN, Key::volumeDown},
    {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},
    {SDLK_HOME, Key::home},
    {SDLK_END, Key::end},
    {SDLK_BACKSPACE, Key::backspace, true},
    {SDLK_DELETE, Key::deleteForward, true},
    {SDLK_LEFT, Key::left, true},
    {SDLK_RIGHT, Key::right, true},
}};

bool isPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

/// Without line breaks and the like, which no keyboard would have typed as text.
std::string clipboardText() {
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), &SDL_free);
    std::string text = clipboard ? clipboard.get() : "";
    // Compared as unsigned, so that the bytes of UTF-8 letters, 128 and up, are kept, while a tab
    // (9) or a line feed (10) goes.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    return text;
}

// A bound key goes out as a key even while text is wanted. Otherwise, while text is wanted, only a
// paste is handled here: typed characters arrive as `SDL_TEXTINPUT`, and a space is then text and
// no shake.
void sendKey(const SDL_KeyboardEvent& event) {
    Input& input = Input::getInstance();
    const bool isFresh = event.repeat == 0;
    const auto* const binding = std::ranges::find(KEY_BINDINGS, event.keysym.sym, &KeyBinding::code);
    if (binding != KEY_BINDINGS.end()) {
        if (isFresh || binding->repeats) {
            input.sendKey(binding->key);
        }
    } else if (input.wantsText()) {
        if (isPaste(event.keysym)) {
            input.sendText(clipboardText());
        }
    } else if (event.keysym.sym == SDLK_SPACE && isFresh) {
        input.sendShake();
    }
}

void sendFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger, Size window) {
    // A touch pad reports fingers too, but they stand on no place of the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
    const Vec2 position =
        Viewport(Stage::screenArea(), window).toStage({finger.x * window.width, finger.y * window.height});
    // The mask keeps the low 31 bits, so the id is never negative and cannot be taken for the
    // mouse's -1 or -2.
    Input::getInstance().sendTouch({phase, static_cast<int>(finger.fingerId & SDL_MAX_SINT32), position});
}

}  // namespace

void InputTranslator::translate(const SDL_Event& event, Size window) {
    const auto onStage = [&](int x, int y) {
        return Viewport(Stage::screenArea(), window).toStage({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                sendMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                          onStage(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION: sendMouse(TouchPhase::moved, onStage(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            Input::getInstance().sendWheel(
                {onStage(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN: sendFinger(TouchPhase::began, event.tfinger, window); break;
        case SDL_FINGERMOTION: sendFinger(TouchPhase::moved, event.tfinger, window); break;
        case SDL_FINGERUP: sendFinger(TouchPhase::ended, event.tfinger, window); break;
        case SDL_KEYDOWN: sendKey(event.key); break;
        case SDL_TEXTINPUT: Input::getInstance().sendText(event.text.text); break;
        default: break;
    }
}

// Ctrl is read only at the press. Letting it go during a drag therefore still sends the second
// finger its moves and its end, and pressing it late adds no finger that never began.
void InputTranslator::sendMouse(TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::began) {
        isMirrored_ = (SDL_GetModState() & KMOD_CTRL) != 0;
    } else if (!isMouseDown_) {
        // Moves with no button down, and releases without a press, are no touch.
        return;
    }
    isMouseDown_ = phase != TouchPhase::ended;
    Input::getInstance().sendTouch({phase, MOUSE_FINGER, position});
    if (isMirrored_) {
        // With the centre at (400, 300), a mouse at (100, 50) puts the second finger at (700,
        // 550).
        Input::getInstance().sendTouch({phase, MIRRORED_FINGER, Stage::AREA.centre() * 2 - position});
    }
}

}  // namespace quenzy
