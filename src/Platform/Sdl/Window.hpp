#pragma once

#include <filesystem>
#include <optional>

#include "Platform/Scene/DrawList.hpp"
#include "Platform/Sdl/Damage.hpp"
#include "Platform/Sdl/Handles.hpp"
#include "Platform/Sdl/Subsystem.hpp"
#include "Platform/Sdl/Viewport.hpp"

namespace quenzy {

/// The game's window.
class Window {
public:
    /// Throws if there is no display. The icon, if given, is the picture that the desktop shows for the
    /// window.
    explicit Window(Size size, const std::filesystem::path& icon = {});

    const SharedRenderer& renderer() const { return renderer_; }
    /// In the units of mouse positions, which on a dense screen are larger than pixels.
    Size size() const;
    /// How many of the window's pixels a point of the stage takes.
    float pixelsPerPoint() const;

    /// Shows the stage as it stands, unless that is what the window shows already. Says whether it drew.
    /// Only what changed since the last frame is drawn again, on a canvas that keeps the stage between
    /// frames: the window's back buffer where that keeps it, else a texture that goes to the window whole.
    bool present();
    /// The window has lost what it showed: the next frame draws all of it.
    void invalidate() { shownViewport_.reset(); }

private:
    /// Answers whether the canvas has a new size, which leaves its pixels undefined.
    bool fitCanvas(Size pixels);
    /// From the canvas to the window, and on to the screen.
    void show();

    Subsystem video_;
    SdlHandle<SDL_Window> window_;
    SharedRenderer renderer_;
    /// None where the back buffer is the canvas.
    SdlHandle<SDL_Texture> canvas_;
    Size canvasSize_;
    DrawList frame_;
    PaintedFrame shown_;
    std::optional<Viewport> shownViewport_;
    /// Whether the window's back buffer still holds the last frame once it is presented.
    bool keepsWhatItPresents_ = false;
    /// Some line of type showed at another density, or not yet: the next frame looks again.
    bool isShownIncomplete_ = false;
};

}  // namespace quenzy
