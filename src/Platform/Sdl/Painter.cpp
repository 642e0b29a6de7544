#include "Platform/Sdl/Painter.hpp"

#include <SDL_render.h>

#include "Platform/Sdl/SdlTexture.hpp"

namespace quenzy {
namespace {

using Item = DrawList::Item;
using Raster = SdlTexture::Raster;

constexpr float MAX_LETTERING_ZOOM = 4;
// What one frame spends on type at the most, beyond the lines that change in sight: setting lines
// that nothing set ahead, and uploading lines that were. Each is a few milliseconds of a frame.
constexpr float SETTABLE_PIXELS = 60'000;
constexpr float UPLOADABLE_PIXELS = 1'500'000;

/// Halves go the same way on both sides of zero, so snapping never changes a whole length.
float snap(float pixel) {
    return std::floor(pixel + 0.5F);
}

Rect snap(const Rect& area) {
    return Rect::between({snap(area.x), snap(area.y)}, {snap(area.right()), snap(area.bottom())});
}

bool isAbout(float value, float wanted) {
    return std::abs(value - wanted) < 1e-4F;
}

bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x > 0 && transform.yAxis.y > 0;
}

bool isUnscaled(const Transform& transform) {
    return isAbout(transform.xAxis.x, 1) && isAbout(transform.yAxis.y, 1);
}

/// Enlarged lettering gets more pixels, in whole steps so that a tween does not set it in every frame.
float letteringZoom(const Transform& transform) {
    constexpr float TOLERATED = 0.25F;
    return std::clamp(std::ceil(transform.yAxis.length() - TOLERATED), 1.0F, MAX_LETTERING_ZOOM);
}

SDL_Rect toSdl(const Rect& area) {
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

SDL_Vertex toSdl(Vec2 position, Color color, Vec2 share = {}) {
    return {{position.x, position.y}, {color.red, color.green, color.blue, color.alpha}, {share.x, share.y}};
}

SDL_BlendMode blendModeOf(const Item& item, bool isOpaque) {
    if (item.blend == Blend::Additive) {
        return SDL_BLENDMODE_ADD;
    }
    return isOpaque && item.color.alpha == WHITE.alpha ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

/// Turns the items of one frame into calls of the renderer.
class Painter {
public:
    Painter(SDL_Renderer& renderer, const Viewport& viewport) : renderer_(&renderer), viewport_(viewport) {}

    /// Answers whether it drew all that the frame holds as it is to be seen.
    bool paint(const DrawList& frame) {
        clear();
        for (const Item& item : frame.items()) {
            clipTo(item.clip);
            if (const auto texture = std::static_pointer_cast<const SdlTexture>(item.texture.lock())) {
                texture->kind() == SdlTexture::Kind::Picture ? drawPicture(item, *texture)
                                                             : drawLettering(item, *texture);
            } else {
                drawTriangles(item, frame.verticesOf(item));
            }
        }
        return isComplete_;
    }

private:
    void clear() const {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_);
    }

    void clipTo(const Rect& area) {
        if (clip_ != area) {
            clip_ = area;
            const SDL_Rect pixels = toSdl(snap(viewport_.toWindow().boundsOf(area)));
            SDL_RenderSetClipRect(renderer_, &pixels);
        }
    }

    void drawPicture(const Item& item, const SdlTexture& texture) const {
        drawQuad(item, texture.raster(), item.source, viewport_.toWindow() * item.transform);
    }

    /// A line whose pixels are not ready is left out, or drawn from those that it had before.
    void drawLettering(const Item& item, const SdlTexture& texture) {
        const float pixelsPerPoint = viewport_.pixelsPerPoint() * letteringZoom(item.transform);
        const Raster* raster = texture.raster(pixelsPerPoint, budget_);
        if (raster == nullptr || raster->pixelsPerPoint != pixelsPerPoint) {
            isComplete_ = false;
        }
        if (raster == nullptr) {
            return;
        }
        const float step = 1 / raster->pixelsPerPoint;
        const Transform toPoints{{step, 0}, {0, step}, raster->offset * step};
        drawQuad(item, *raster, {0, 0, raster->size.width, raster->size.height},
                 viewport_.toWindow() * item.transform * toPoints);
    }

    /// `placement` leads from the pixels of `source`, counted from its corner, to the window's.
    void drawQuad(const Item& item, const Raster& raster, const Rect& source,
                  const Transform& placement) const {
        SDL_SetTextureBlendMode(raster.texture.get(), blendModeOf(item, raster.isOpaque));
        if (!isUpright(placement)) {
            drawTurned(item, raster, source, placement);
            return;
        }
        const Rect exact = placement.boundsOf({0, 0, source.width, source.height});
        // On whole pixels it stays crisp and meets its neighbours without a seam.
        const Rect target = isUnscaled(placement)
                                ? Rect{snap(exact.x), snap(exact.y), source.width, source.height}
                            : isUnscaled(item.transform) ? snap(exact)
                                                         : exact;
        const SDL_Rect from = toSdl(source);
        const SDL_FRect to{target.x, target.y, target.width, target.height};
        SDL_SetTextureColorMod(raster.texture.get(), item.color.red, item.color.green, item.color.blue);
        SDL_SetTextureAlphaMod(raster.texture.get(), item.color.alpha);
        SDL_RenderCopyF(renderer_, raster.texture.get(), &from, &to);
    }

    void drawTurned(const Item& item, const Raster& raster, const Rect& source,
                    const Transform& placement) const {
        constexpr std::array TWO_TRIANGLES{0, 1, 2, 0, 2, 3};
        std::array<SDL_Vertex, 4> corners{};
        std::ranges::transform(source.corners(), corners.begin(), [&](Vec2 corner) {
            return toSdl(placement.apply(corner - source.topLeft()), item.color,
                         {corner.x / raster.size.width, corner.y / raster.size.height});
        });
        SDL_RenderGeometry(renderer_, raster.texture.get(), corners.data(), corners.size(),
                           TWO_TRIANGLES.data(), TWO_TRIANGLES.size());
    }

    void drawTriangles(const Item& item, std::span<const DrawList::Vertex> vertices) {
        triangles_.clear();
        for (const auto& [position, color] : vertices) {
            triangles_.push_back(toSdl(viewport_.toWindow().apply(position), color));
        }
        SDL_SetRenderDrawBlendMode(renderer_, blendModeOf(item, false));
        SDL_RenderGeometry(renderer_, nullptr, triangles_.data(), static_cast<int>(triangles_.size()),
                           nullptr, 0);
    }

    SDL_Renderer* renderer_;
    Viewport viewport_;
    std::optional<Rect> clip_;
    std::vector<SDL_Vertex> triangles_;
    Lettering::Budget budget_{SETTABLE_PIXELS, UPLOADABLE_PIXELS};
    bool isComplete_ = true;
};

}  // namespace

bool paint(SDL_Renderer& renderer, const DrawList& frame, const Viewport& viewport) {
    return Painter(renderer, viewport).paint(frame);
}

}  // namespace quenzy
