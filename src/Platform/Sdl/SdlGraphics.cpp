/*
 * Makes textures from picture files, from pixels in memory and from lines of text. Pictures are
 * uploaded as soon as they are made, and the decoder can be given a file ahead of time by a
 * prefetch. A line is only measured here: its pixels are left to the `Lettering` inside the
 * texture, which is given the line setter.
 */
#include "Platform/Sdl/SdlGraphics.hpp"

#include <SDL_hints.h>

#include "Platform/Sdl/SdlTexture.hpp"

namespace quenzy {

SdlGraphics::SdlGraphics(SharedRenderer renderer, const std::filesystem::path& resourceFolder,
                         bool holdsLettering)
    : renderer_(std::move(renderer)),
      fontFolder_(resourceFolder / "fonts"),
      fonts_(FontLibrary::start()),
      typesetter_(fonts_, fontFolder_),
      lines_(fonts_, fontFolder_, typesetter_, holdsLettering) {
    // SDL reads this hint when a texture is created, so it has to be set before the first one is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

std::shared_ptr<const Texture> SdlGraphics::loadPicture(const std::filesystem::path& file) {
    return std::make_shared<SdlTexture>(renderer_, decoder_.take(file));
}

void SdlGraphics::prefetchPicture(const std::filesystem::path& file) {
    decoder_.prefetch(file);
}

bool SdlGraphics::isPictureReady(const std::filesystem::path& file) {
    return decoder_.isReady(file);
}

std::shared_ptr<const Texture> SdlGraphics::makePicture(std::span<const Color> pixels, int width) {
    return std::make_shared<SdlTexture>(renderer_, Bitmap::copyOf(pixels, width));
}

float SdlGraphics::measureLine(const std::string& line, Font font, float size) {
    return typesetter_.measureLine(line, font, size);
}

std::unique_ptr<Ruler> SdlGraphics::makeRuler() {
    return lines_.makeRuler();
}

std::shared_ptr<const Texture> SdlGraphics::makeLine(const std::string& line, Font font, float size,
                                                     Typesetting typesetting) {
    // The height follows from the size alone, whatever glyphs the line has.
    const Size box{measureLine(line, font, size), size * LINE_HEIGHT};
    return std::make_shared<SdlTexture>(
        renderer_, box, std::make_unique<Lettering>(lines_, line, font, size, box, typesetting));
}

}  // namespace quenzy
