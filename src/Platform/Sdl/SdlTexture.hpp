#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/Scene/Graphics.hpp"
#include "Platform/Sdl/Bitmap.hpp"
#include "Platform/Sdl/Lettering.hpp"

namespace quenzy {

/// A texture of the SDL back end. Its pixels may be left unmade until it is first drawn.
class SdlTexture final : public Texture {
public:
    enum class Kind {
        /// Always one pixel to the point.
        Picture,
        /// Made anew for the scale that it is drawn at.
        Lettering,
    };
    using Source = std::function<Bitmap()>;

    /// The pixels as the renderer holds them.
    struct Raster {
        SdlHandle<SDL_Texture> texture;
        Size size;
        Vec2 offset;
        float pixelsPerPoint = 1;
        bool isOpaque = false;
        /// Tells the rasters of one texture apart, counting from 1.
        std::uint64_t serial = 0;
    };

    SdlTexture(SharedRenderer renderer, const Bitmap& picture);
    /// A picture whose pixels are made when it is first drawn.
    SdlTexture(SharedRenderer renderer, Size size, Source source);
    SdlTexture(SharedRenderer renderer, Size size, std::unique_ptr<Lettering> lettering);

    Kind kind() const { return lettering_ ? Kind::Lettering : Kind::Picture; }
    /// Made at once if need be, whatever that costs.
    const Raster& raster(float pixelsPerPoint = 1) const;
    /// As far as the frame's budget goes: lettering may stand in at another density, or be absent.
    const Raster* raster(float pixelsPerPoint, Lettering::Budget& budget) const;

private:
    Raster upload(const Bitmap& bitmap, float pixelsPerPoint) const;

    SharedRenderer renderer_;
    Source source_;
    std::unique_ptr<Lettering> lettering_;
    mutable std::uint64_t uploads_ = 0;  // before the raster, which a constructor uploads
    mutable Raster raster_;
};

}  // namespace quenzy
