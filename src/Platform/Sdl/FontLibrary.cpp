/*
 * Starts SDL_ttf for as long as the library object lives, and opens and closes fonts under one
 * mutex.
 */
#include "Platform/Sdl/FontLibrary.hpp"

#include "Platform/Sdl/Handles.hpp"

namespace quenzy {

std::shared_ptr<FontLibrary> FontLibrary::start() {
    return std::shared_ptr<FontLibrary>(new FontLibrary());
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        throwSdlError("cannot start the font engine");
    }
}

FontLibrary::~FontLibrary() {
    TTF_Quit();
}

FontLibrary::OpenFont FontLibrary::open(const std::filesystem::path& file, int points, unsigned dotsPerInch) {
    TTF_Font* font = nullptr;
    {
        const std::scoped_lock lock(turns_);
        font = TTF_OpenFontDPI(file.c_str(), points, dotsPerInch, dotsPerInch);
    }
    if (font == nullptr) {
        throwSdlError("cannot load the font " + file.string());
    }
    // The closer holds a share of the library, so `TTF_Quit` cannot run while a font is open. This
    // needs the object to be owned by a `shared_ptr`, which `start` ensures.
    return {font, Closer{shared_from_this()}};
}

void FontLibrary::Closer::operator()(TTF_Font* font) const {
    const std::scoped_lock lock(library->turns_);
    TTF_CloseFont(font);
}

}  // namespace quenzy
