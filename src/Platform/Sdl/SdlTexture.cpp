/*
 * Keeps a picture or a line of lettering as one SDL texture, uploaded at construction or when
 * `raster` first needs it. A picture is uploaded once, at one pixel to the point, while lettering
 * is uploaded again when the density asked for changes. The overload with a budget may give back
 * an older raster, or none.
 */
#include "Platform/Sdl/SdlTexture.hpp"

#include <SDL_render.h>

namespace quenzy {

// `upload` uses `renderer_`, which therefore has to be declared before `raster_` in the class.
SdlTexture::SdlTexture(SharedRenderer renderer, const Bitmap& picture)
    : Texture(picture.size()), renderer_(std::move(renderer)), raster_(upload(picture, 1)) {}

SdlTexture::SdlTexture(SharedRenderer renderer, Size size, Source source)
    : Texture(size), renderer_(std::move(renderer)), source_(std::move(source)) {}

SdlTexture::SdlTexture(SharedRenderer renderer, Size size, std::unique_ptr<Lettering> lettering)
    : Texture(size), renderer_(std::move(renderer)), lettering_(std::move(lettering)) {}

const SdlTexture::Raster& SdlTexture::raster(float pixelsPerPoint) const {
    if (!lettering_) {
        if (!raster_.texture) {
            raster_ = upload(source_(), 1);
        }
    } else if (!raster_.texture || raster_.pixelsPerPoint != pixelsPerPoint) {
        raster_ = upload(lettering_->pixelsNow(pixelsPerPoint), pixelsPerPoint);
    }
    return raster_;
}

const SdlTexture::Raster* SdlTexture::raster(float pixelsPerPoint, Lettering::Budget& budget) const {
    if (!lettering_) {
        return &raster();
    }
    if (!raster_.texture || raster_.pixelsPerPoint != pixelsPerPoint) {
        // With a raster at density 1 and a request for 2, getting no pixels leaves the old raster
        // in place, still marked 1.
        if (std::optional<Bitmap> pixels =
                lettering_->pixelsFor(pixelsPerPoint, raster_.texture != nullptr, budget)) {
            raster_ = upload(*pixels, pixelsPerPoint);
        }
    }
    return raster_.texture ? &raster_ : nullptr;
}

SdlTexture::Raster SdlTexture::upload(const Bitmap& bitmap, float pixelsPerPoint) const {
    const SDL_Surface& surface = *bitmap.surface;
    auto texture = ownOrThrow(SDL_CreateTexture(renderer_.get(), surface.format->format,
                                                SDL_TEXTUREACCESS_STATIC, surface.w, surface.h),
                              "cannot make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
    return {std::move(texture), bitmap.size(), bitmap.offset, pixelsPerPoint, bitmap.isOpaque, ++uploads_};
}

}  // namespace quenzy
