#include "Platform/Sdl/Desktop.hpp"

#include <cstdlib>

#include <SDL.h>
#include <fmt/format.h>

namespace quenzy {
namespace {

/// How often a suspended game looks for events. Signals are among them, and wake nobody.
constexpr Millis SUSPENDED_NAP = 100ms;

Millis realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

Orientation orientationOf(int sdlOrientation) {
    switch (sdlOrientation) {
        case SDL_ORIENTATION_PORTRAIT: return Orientation::portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::portraitUpsideDown;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::landscapeLeft;
        default: return Orientation::landscapeRight;
    }
}

/// An input method that is left on would swallow the keys that stand in for gestures.
void setTextInput(bool wanted) {
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

}  // namespace

Desktop::Desktop(const DesktopOptions& options)
    : lock_(options.folders.documents),
      window_(options.window, options.folders.resources / "icon.png"),
      device_(options.folders.documents, options.logFile, options.isSimulator),
      graphics_(window_.renderer(), options.folders.resources),
      runtime_({.graphics = graphics_,
                .audioDevice = audioDevice_,
                .transport = transport_,
                .folders = options.folders,
                .seed = Random::freshSeed(),
                .outcomeSeed = Random::freshSeed(),
                .screenOriginX = Viewport::screenOriginFor(options.window)}) {
    // Before the first frame, for the texts that the app makes as it starts.
    graphics_.setPixelsPerPoint(window_.pixelsPerPoint());
}

int Desktop::run() {
    // The first frame is due at once.
    pacer_ = FramePacer(realTime() - FRAME_TIME);
    while (!runtime_.isQuitting()) {
        handleEvents();
        if (runtime_.isSuspended()) {
            audioDevice_.update();
            std::this_thread::sleep_for(SUSPENDED_NAP);
        } else {
            runFrame();
            std::this_thread::sleep_for(pacer_.nextDue() - realTime());
        }
    }
    runtime_.shutDown();
    return runtime_.failure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

void Desktop::handleEvents() {
    setTextInput(Input::getInstance().wantsText());
    SDL_Event event;
    while (!runtime_.isQuitting() && SDL_PollEvent(&event) != 0) {
        ErrorTrap::run([&] { handle(event); });
    }
}

void Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
        // SDL turns SIGINT and SIGTERM into this too.
        case SDL_QUIT: runtime_.quit(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window.event); break;
        case SDL_APP_LOWMEMORY: dispatch(MemoryWarning{}); break;
        // The kept stage went with the renderer's targets.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: window_.invalidate(); break;
        case SDL_DISPLAYEVENT:
            if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
                device_.turn(orientationOf(event.display.data1));
            }
            break;
        default:
            if (!runtime_.isSuspended()) {
                translator_.translate(event, window_.size());
            }
    }
}

void Desktop::handleWindow(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_MINIMIZED: runtime_.suspend(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: resume(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::getInstance().cancelTouches(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: window_.invalidate(); break;
        default: break;
    }
}

void Desktop::resume() {
    if (runtime_.isSuspended()) {
        pacer_ = FramePacer(realTime());
        window_.invalidate();
        runtime_.resume();
    }
}

void Desktop::runFrame() {
    graphics_.setPixelsPerPoint(window_.pixelsPerPoint());
    const FramePacer::Ticks ticks = pacer_.take(realTime());
    for (int tick = 0; tick < ticks.count; ++tick) {
        runtime_.tick(ticks.length);
    }
    audioDevice_.update();
    ErrorTrap::run([this] { window_.present(); });
}

void tellStartFailure(const std::string& text) {
    // Needs no renderer, nor SDL's set-up. Its title is not the game window's, which scripts look for.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orvalt Quenzy cannot start", text.c_str(), nullptr);
}

void tellStopOnError(const std::filesystem::path& logFile) {
    const std::string text = fmt::format(
        "The game stopped on an error.\n\nWhat it did up to then is kept in\n{}\n\nPlease send that file "
        "along when you report the problem.",
        logFile.string());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orvalt Quenzy stopped", text.c_str(), nullptr);
}

}  // namespace quenzy
