#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace quenzy {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <typename T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Shared with its textures, which must not outlive it.
using SharedRenderer = std::shared_ptr<SDL_Renderer>;

/// Throws `problem` together with the reason that SDL gives for its last failure.
[[noreturn]] void throwSdlError(std::string_view problem);

/// Takes over what SDL has just made, or throws if it made nothing.
template <typename T>
SdlHandle<T> ownOrThrow(T* made, std::string_view problem) {
    if (made == nullptr) {
        throwSdlError(problem);
    }
    return SdlHandle<T>(made);
}

}  // namespace quenzy
