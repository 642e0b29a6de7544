#include "Platform/Sdl/SdlTexture.hpp"

#include <SDL_render.h>

namespace quenzy {

SdlTexture::SdlTexture(SharedRenderer renderer, const Bitmap& picture)
    : Texture(picture.size()), renderer_(std::move(renderer)), raster_(upload(picture, 1)) {}

SdlTexture::SdlTexture(SharedRenderer renderer, Kind kind, Size size, Source source)
    : Texture(size), renderer_(std::move(renderer)), kind_(kind), source_(std::move(source)) {}

const SdlTexture::Raster& SdlTexture::raster(float pixelsPerPoint) const {
    if (!raster_.texture || (kind_ == Kind::Lettering && raster_.pixelsPerPoint != pixelsPerPoint)) {
        raster_ = upload(source_(pixelsPerPoint), pixelsPerPoint);
    }
    return raster_;
}

SdlTexture::Raster SdlTexture::upload(const Bitmap& bitmap, float pixelsPerPoint) const {
    const SDL_Surface& surface = *bitmap.surface;
    auto texture = ownOrThrow(SDL_CreateTexture(renderer_.get(), surface.format->format,
                                                SDL_TEXTUREACCESS_STATIC, surface.w, surface.h),
                              "cannot make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
    return {std::move(texture), bitmap.size(), bitmap.offset, pixelsPerPoint, bitmap.isOpaque};
}

}  // namespace quenzy
