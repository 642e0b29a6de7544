#include "Platform/Sdl/Window.hpp"

#include <algorithm>
#include <array>
#include <string_view>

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

/// Whether the renderer rasterises in software: then it draws into one buffer of its own, which a present
/// copies to the window. A GPU's driver may keep several back buffers and hand out any of them after a
/// present, the last one while it is idle and another while it is busy, so no test can tell that it
/// keeps the last frame.
bool rastersInSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0) {
        return false;
    }
    if (std::string_view(info.name) == "software") {
        return true;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int RENDERER_NAME = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (SDL_GL_GetCurrentContext() == nullptr || getString == nullptr) {
        return false;
    }
    const unsigned char* name = getString(RENDERER_NAME);
    if (name == nullptr) {
        return false;
    }
    const std::string_view rasteriser(reinterpret_cast<const char*>(name));
    return std::ranges::any_of(
        std::array<std::string_view, 3>{"llvmpipe", "softpipe", "swrast"},
        [&](std::string_view soft) { return rasteriser.find(soft) != std::string_view::npos; });
}

/// Whether the window's back buffer still holds the last frame after it is presented, as with a software
/// rasteriser that copies it to the screen: then it is the canvas itself, and a frame draws only what
/// changed into it. Asked of the renderer itself, with three frames of black so near one another that
/// nobody sees them; a renderer that swaps its buffers fails it, and then the stage is kept on a canvas
/// of its own, which goes to the window as a whole.
bool keepsWhatItPresents(SDL_Renderer& renderer) {
    if (!rastersInSoftware(renderer)) {
        return false;
    }
    for (const Uint8 shade : std::array<Uint8, 3>{1, 2, 3}) {
        SDL_SetRenderDrawColor(&renderer, shade, shade, shade, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer);
        SDL_RenderPresent(&renderer);
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        if (SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) != 0 ||
            (pixel & 0xFFFFFFU) != shade * 0x010101U) {
            return false;
        }
    }
    return true;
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
    keepsWhatItPresents_ = keepsWhatItPresents(*renderer_);
}

float Window::pixelsPerPoint() const {
    return Viewport(Stage::screenArea(), sizeBy(SDL_GetRendererOutputSize, renderer_.get())).pixelsPerPoint();
}

Size Window::size() const {
    return sizeBy(SDL_GetWindowSize, window_.get());
}

bool Window::present() {
    const Size pixels = sizeBy(SDL_GetRendererOutputSize, renderer_.get());
    const Viewport viewport(Stage::screenArea(), pixels);
    Stage::getInstance().draw(frame_);
    if (viewport == shownViewport_ && !isShownIncomplete_ && frame_ == shown_.list) {
        return false;
    }
    const bool isWhole = fitCanvas(pixels) || viewport != shownViewport_;
    Painter painter(*renderer_, viewport);
    std::vector<Footprint> footprints = painter.place(frame_);
    PaintedFrame next{std::move(frame_), std::move(footprints)};
    const std::vector<Rect> areas =
        isWhole ? std::vector{Rect{0, 0, pixels.width, pixels.height}} : changedAreas(shown_, next);
    frame_ = std::move(shown_.list);
    shown_ = std::move(next);
    shownViewport_ = viewport;
    isShownIncomplete_ = !painter.isComplete();
    if (areas.empty()) {
        return false;
    }
    // None, the window's own back buffer, where that keeps the stage between frames.
    SDL_SetRenderTarget(renderer_.get(), canvas_.get());
    painter.paint(shown_.list, shown_.footprints, areas);
    show();
    return true;
}

bool Window::fitCanvas(Size pixels) {
    if (canvasSize_ == pixels) {
        return false;
    }
    canvasSize_ = pixels;
    canvas_.reset();
    if (!keepsWhatItPresents_) {
        canvas_ =
            ownOrThrow(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         static_cast<int>(pixels.width), static_cast<int>(pixels.height)),
                       "cannot keep the drawn stage");
        SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    }
    return true;
}

void Window::show() {
    if (canvas_ != nullptr) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        SDL_RenderCopy(renderer_.get(), canvas_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_.get());
}

}  // namespace quenzy
