#pragma once

#include <filesystem>
#include <optional>

#include "Platform/Scene/DrawList.hpp"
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
    bool present();
    /// The window has lost what it showed.
    void invalidate() { shownViewport_.reset(); }

private:
    Subsystem video_;
    SdlHandle<SDL_Window> window_;
    SharedRenderer renderer_;
    DrawList frame_;
    DrawList shownFrame_;
    std::optional<Viewport> shownViewport_;
};

}  // namespace quenzy
