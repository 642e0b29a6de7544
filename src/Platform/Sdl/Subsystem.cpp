/*
 * Starts one SDL subsystem and stops it again, shutting SDL down altogether once no subsystem is
 * left.
 */
#include "Platform/Sdl/Subsystem.hpp"

#include <SDL.h>

namespace quenzy {

Subsystem::Subsystem(std::uint32_t flag) : flag_(flag), isRunning_(SDL_InitSubSystem(flag) == 0) {}

Subsystem::~Subsystem() {
    if (isRunning_) {
        SDL_QuitSubSystem(flag_);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

}  // namespace quenzy
