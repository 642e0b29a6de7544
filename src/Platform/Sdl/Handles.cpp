/*
 * Frees each kind of SDL object with the call that belongs to it, and turns SDL's last error into
 * an exception.
 */
#include "Platform/Sdl/Handles.hpp"

#include <SDL_render.h>
#include <fmt/core.h>

namespace quenzy {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

// Call it right after the failure, before another SDL call can replace the reason.
void throwSdlError(std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

}  // namespace quenzy
