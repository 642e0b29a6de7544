/*
 * Fits the stage into a window at one scale, centred, with its origin on whole pixels.
 */
#include "Platform/Sdl/Viewport.hpp"

#include "Platform/Scene/Stage.hpp"

namespace quenzy {

Viewport::Viewport(const Rect& screenArea, Size window) {
    const float scale = std::min(window.width / screenArea.width, window.height / screenArea.height);
    const Vec2 origin = Vec2{window.width / 2, window.height / 2} - screenArea.centre() * scale;
    toWindow_ = {{scale, 0}, {0, scale}, {std::round(origin.x), std::round(origin.y)}};
}

float Viewport::screenOriginFor(Size window) {
    // Zero or negative: a window narrower in shape than the stage gives 0.
    return std::min((Stage::WIDTH - window.width * Stage::HEIGHT / window.height) / 2, 0.0F);
}

}  // namespace quenzy
