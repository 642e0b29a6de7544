#pragma once

#include <functional>

#include "Platform/Scene/Graphics.hpp"
#include "Platform/Sdl/Bitmap.hpp"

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
    using Source = std::function<Bitmap(float pixelsPerPoint)>;

    /// The pixels as the renderer holds them.
    struct Raster {
        SdlHandle<SDL_Texture> texture;
        Size size;
        Vec2 offset;
        float pixelsPerPoint = 1;
        bool isOpaque = false;
    };

    SdlTexture(SharedRenderer renderer, const Bitmap& picture);
    SdlTexture(SharedRenderer renderer, Kind kind, Size size, Source source);

    Kind kind() const { return kind_; }
    const Raster& raster(float pixelsPerPoint = 1) const;

private:
    Raster upload(const Bitmap& bitmap, float pixelsPerPoint) const;

    SharedRenderer renderer_;
    Kind kind_ = Kind::Picture;
    Source source_;
    mutable Raster raster_;
};

}  // namespace quenzy
