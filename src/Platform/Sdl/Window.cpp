#include "Platform/Sdl/Window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "Platform/Scene/Stage.hpp"
#include "Platform/Sdl/Painter.hpp"

namespace quenzy {
namespace {

constexpr const char* TITLE = "Orvalt Quenzy";
constexpr int SMALLEST_WIDTH = 200;
constexpr int SMALLEST_HEIGHT = 150;

Subsystem startVideo() {
    // Left to choose, SDL falls back on a driver that shows nothing and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return Subsystem(SDL_INIT_VIDEO);
}

SdlHandle<SDL_Window> openWindow(const Subsystem& video, Size size) {
    if (!video.isRunning()) {
        throwSdlError("there is no display to open a window on");
    }
    // Hidden at first, because making the renderer may replace it.
    return ownOrThrow(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height),
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                      "cannot open a window");
}

/// The desktop has an icon of its own for a window without one, so a missing picture only costs the look.
void setIcon(SDL_Window& window, const std::filesystem::path& icon) {
    if (icon.empty()) {
        return;
    }
    if (const SdlHandle<SDL_Surface> picture(IMG_Load(icon.c_str())); picture != nullptr) {
        SDL_SetWindowIcon(&window, picture.get());
    }
}

template <typename Query, typename Subject>
Size sizeBy(Query query, Subject* subject) {
    int width = 0;
    int height = 0;
    query(subject, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

Window::Window(Size size, const std::filesystem::path& icon)
    : video_(startVideo()),
      window_(openWindow(video_, size)),
      renderer_(ownOrThrow(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                           "cannot draw in the window")) {
    SDL_SetWindowMinimumSize(window_.get(), SMALLEST_WIDTH, SMALLEST_HEIGHT);
    setIcon(*window_, icon);
    SDL_ShowWindow(window_.get());
}

float Window::pixelsPerPoint() const {
    return Viewport(Stage::screenArea(), sizeBy(SDL_GetRendererOutputSize, renderer_.get())).pixelsPerPoint();
}

Size Window::size() const {
    return sizeBy(SDL_GetWindowSize, window_.get());
}

bool Window::present() {
    const Viewport viewport(Stage::screenArea(), sizeBy(SDL_GetRendererOutputSize, renderer_.get()));
    Stage::getInstance().draw(frame_);
    if (viewport == shownViewport_ && frame_ == shownFrame_) {
        return false;
    }
    std::swap(frame_, shownFrame_);
    shownViewport_ = viewport;
    if (!paint(*renderer_, shownFrame_, viewport)) {
        // Lines whose pixels were not ready are drawn by the next frame, though nothing else changes.
        invalidate();
    }
    SDL_RenderPresent(renderer_.get());
    return true;
}

}  // namespace quenzy
