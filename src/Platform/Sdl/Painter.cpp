/*
 * Draws a draw list with SDL's renderer in two passes. `place` finds each item's raster, transform
 * and bounds in window pixels, keeps them in `placed_` and returns footprints cut to the item's
 * clip. `paint` then blackens each area asked for and redraws, in the frame's order, the items
 * whose footprints overlap it. Both passes pair their data by item index, so `paint` needs the
 * same frame and footprints as the `place` just before it. The free function `paint` runs both
 * passes over the whole output.
 */
#include "Platform/Sdl/Painter.hpp"

#include <SDL_render.h>

#include "Platform/Sdl/SdlTexture.hpp"

namespace quenzy {
namespace {

constexpr float MAX_LETTERING_ZOOM = 4;
// What one frame spends on type at the most, beyond the lines that change in sight: setting lines
// that nothing set ahead, and uploading lines that were. Each is a few milliseconds of a frame.
constexpr float SETTABLE_PIXELS = 60'000;
constexpr float UPLOADABLE_PIXELS = 1'500'000;

/// Halves go the same way on both sides of zero, so snapping never changes a whole length.
float snap(float pixel) {
    // 2.5 becomes 3 and -2.5 becomes -2, still 5 apart; std::round would give 3 and -3, which are
    // 6 apart.
    return std::floor(pixel + 0.5F);
}

Rect snap(const Rect& area) {
    // The edges are rounded, not the size, so that neighbours keep a common edge: 0 to 10.4 and
    // 10.4 to 20.6 become 0 to 10 and 10 to 21.
    return Rect::between({snap(area.x), snap(area.y)}, {snap(area.right()), snap(area.bottom())});
}

float areaOf(const Rect& area) {
    return area.width * area.height;
}

bool isAbout(float value, float wanted) {
    return std::abs(value - wanted) < 1e-4F;
}

// Neither turned, skewed nor mirrored. The zeros are compared exactly, so even a slight turn goes
// to `drawTurned`; a plain copy could not show it.
bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x > 0 && transform.yAxis.y > 0;
}

bool isUnscaled(const Transform& transform) {
    return isAbout(transform.xAxis.x, 1) && isAbout(transform.yAxis.y, 1);
}

/// Enlarged lettering gets more pixels, in whole steps so that a tween does not set it in every frame.
float letteringZoom(const Transform& transform) {
    constexpr float TOLERATED = 0.25F;
    // A scale of 1.2 gives ceil(0.95) = 1 and is merely stretched; 1.3 gives ceil(1.05) = 2, and 5
    // is held at 4.
    return std::clamp(std::ceil(transform.yAxis.length() - TOLERATED), 1.0F, MAX_LETTERING_ZOOM);
}

SDL_Rect toSdl(const Rect& area) {
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

SDL_Vertex toSdl(Vec2 position, Color color, Vec2 share = {}) {
    return {{position.x, position.y}, {color.red, color.green, color.blue, color.alpha}, {share.x, share.y}};
}

SDL_BlendMode blendModeOf(const DrawList::Item& item, bool isOpaque) {
    if (item.blend == Blend::Additive) {
        return SDL_BLENDMODE_ADD;
    }
    // An opaque picture drawn with reduced alpha must still blend, so both the raster and the tint
    // have to be opaque before blending is skipped.
    return isOpaque && item.color.alpha == WHITE.alpha ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

/// A rectangle of whole pixels around `exact`, and one more on each side for the edges that filtering
/// softens.
Rect pixelsAround(const Rect& exact) {
    // An extent from 10.3 to 20.6 becomes 9 to 22.
    return Rect::between({std::floor(exact.x) - 1, std::floor(exact.y) - 1},
                         {std::ceil(exact.right()) + 1, std::ceil(exact.bottom()) + 1});
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const Viewport& viewport)
    : renderer_(&renderer), viewport_(viewport), budget_(SETTABLE_PIXELS, UPLOADABLE_PIXELS) {}

std::vector<Footprint> Painter::place(const DrawList& frame) {
    placed_.clear();
    std::vector<Footprint> footprints;
    footprints.reserve(frame.items().size());
    for (const Item& item : frame.items()) {
        placed_.push_back(placementOf(frame, item));
        const Placed& placed = placed_.back();
        const Rect area = placed.bounds.intersected(clipPixels(item.clip));
        // An item without visible area still gets an entry, since `paint` looks up items,
        // footprints and `placed_` by the same index. Serial 0 marks flat triangles and lines
        // without pixels.
        footprints.push_back({areaOf(area) > 0 ? area : Rect{}, placed.raster ? placed.raster->serial : 0});
    }
    return footprints;
}

void Painter::paint(const DrawList& frame, std::span<const Footprint> footprints,
                    std::span<const Rect> areas) {
    for (const Rect& area : areas) {
        // Starting each area from black keeps translucent and additive items from piling up on
        // what was drawn there before, even where two areas overlap.
        clear(area);
        for (std::size_t k = 0; k < footprints.size(); ++k) {
            if (footprints[k].area.overlaps(area)) {
                const Item& item = frame.items()[k];
                drawItem(frame, item, placed_[k], clipPixels(item.clip).intersected(area));
            }
        }
    }
    // The clip is a state of the renderer, so it is lifted here lest it cut whatever is drawn
    // next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

Rect Painter::clipPixels(const Rect& clip) const {
    return snap(viewport_.toWindow().boundsOf(clip));
}

Painter::Placed Painter::placementOf(const DrawList& frame, const Item& item) {
    // The item refers to its texture weakly, and `Placed` keeps only a bare pointer to the raster.
    // Something else must therefore keep the texture alive until `paint` is done.
    const auto texture = std::static_pointer_cast<const SdlTexture>(item.texture.lock());
    if (!texture) {
        const auto vertices = frame.verticesOf(item);
        if (vertices.empty()) {
            return {};
        }
        // Growing from the first vertex, not from an empty rectangle, keeps the origin out of the
        // bounds.
        Rect bounds = Rect::between(vertices.front().position, vertices.front().position);
        for (const DrawList::Vertex& vertex : vertices) {
            bounds = bounds.united(Rect::between(vertex.position, vertex.position));
        }
        return {.bounds = pixelsAround(viewport_.toWindow().boundsOf(bounds))};
    }
    if (texture->kind() == SdlTexture::Kind::Picture) {
        const Raster& raster = texture->raster();
        const Transform placement = viewport_.toWindow() * item.transform;
        return {&raster, item.source, placement,
                pixelsAround(placement.boundsOf({0, 0, item.source.width, item.source.height}))};
    }
    // A line whose pixels are not ready is left out, or drawn from those that it had before.
    const float pixelsPerPoint = viewport_.pixelsPerPoint() * letteringZoom(item.transform);
    const Raster* raster = texture->raster(pixelsPerPoint, budget_);
    if (raster == nullptr || raster->pixelsPerPoint != pixelsPerPoint) {
        isComplete_ = false;
    }
    if (raster == nullptr) {
        return {};
    }
    // The raster's own density is used, not the one wanted, so older pixels still land at the
    // right size. At 2 pixels per point the step is 0.5: a raster 200 pixels wide covers 100
    // points, and an offset of 6 pixels moves it by 3. The product below applies this step first,
    // then the item's transform, then the window's.
    const float step = 1 / raster->pixelsPerPoint;
    const Transform toPoints{{step, 0}, {0, step}, raster->offset * step};
    const Rect source{0, 0, raster->size.width, raster->size.height};
    const Transform placement = viewport_.toWindow() * item.transform * toPoints;
    return {raster, source, placement, pixelsAround(placement.boundsOf(source))};
}

void Painter::clear(const Rect& area) const {
    const SDL_Rect pixels = toSdl(area);
    // The fill below names no rectangle and would cover the whole target; this clip confines it to
    // the area.
    SDL_RenderSetClipRect(renderer_, &pixels);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
}

void Painter::drawItem(const DrawList& frame, const Item& item, const Placed& placed, const Rect& clip) {
    const SDL_Rect pixels = toSdl(clip);
    SDL_RenderSetClipRect(renderer_, &pixels);
    if (placed.raster != nullptr) {
        drawQuad(item, placed);
    } else {
        drawTriangles(item, frame.verticesOf(item));
    }
}

/// The placement leads from the pixels of the source, counted from its corner, to the window's.
void Painter::drawQuad(const Item& item, const Placed& placed) const {
    const Raster& raster = *placed.raster;
    const Transform& placement = placed.placement;
    const Rect& source = placed.source;
    // Blend mode, tint and alpha are states of the texture, which several items may share, so they
    // are set again for every draw.
    SDL_SetTextureBlendMode(raster.texture.get(), blendModeOf(item, raster.isOpaque));
    if (!isUpright(placement)) {
        drawTurned(item, placed);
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

void Painter::drawTurned(const Item& item, const Placed& placed) const {
    // The corners must go round the rectangle, as the two triangles share the diagonal from 0 to
    // 2.
    constexpr std::array TWO_TRIANGLES{0, 1, 2, 0, 2, 3};
    const Raster& raster = *placed.raster;
    const Rect& source = placed.source;
    std::array<SDL_Vertex, 4> corners{};
    std::ranges::transform(source.corners(), corners.begin(), [&](Vec2 corner) {
        // Positions count from the source's corner, but texture coordinates are shares of the
        // whole raster. A source 50 wide at x = 100 in a raster 400 wide gives positions 0 to 50
        // and shares 0.25 to 0.375. The tint goes into the vertices because SDL_RenderGeometry
        // ignores the texture's colour and alpha modulation.
        return toSdl(placed.placement.apply(corner - source.topLeft()), item.color,
                     {corner.x / raster.size.width, corner.y / raster.size.height});
    });
    SDL_RenderGeometry(renderer_, raster.texture.get(), corners.data(), corners.size(), TWO_TRIANGLES.data(),
                       TWO_TRIANGLES.size());
}

void Painter::drawTriangles(const Item& item, std::span<const DrawList::Vertex> vertices) {
    triangles_.clear();
    for (const auto& [position, color] : vertices) {
        triangles_.push_back(toSdl(viewport_.toWindow().apply(position), color));
    }
    // Geometry without a texture follows the renderer's blend mode. It is passed as not opaque
    // because each vertex brings its own alpha, which the item's colour does not reveal.
    SDL_SetRenderDrawBlendMode(renderer_, blendModeOf(item, false));
    SDL_RenderGeometry(renderer_, nullptr, triangles_.data(), static_cast<int>(triangles_.size()), nullptr,
                       0);
}

bool paint(SDL_Renderer& renderer, const DrawList& frame, const Viewport& viewport) {
    // A new painter for each call also means a full budget for each call.
    Painter painter(renderer, viewport);
    const std::vector<Footprint> footprints = painter.place(frame);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    painter.paint(frame, footprints,
                  std::array{Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}});
    return painter.isComplete();
}

}  // namespace quenzy
