#pragma once

#include "Platform/Scene/DrawList.hpp"
#include "Platform/Sdl/Handles.hpp"
#include "Platform/Sdl/Viewport.hpp"

namespace quenzy {

/// Draws a frame whose textures `SdlGraphics` made for this renderer. It does not present it. Answers
/// whether every line of type showed as it is to be seen; else a later frame draws the rest.
bool paint(SDL_Renderer& renderer, const DrawList& frame, const Viewport& viewport);

}  // namespace quenzy
