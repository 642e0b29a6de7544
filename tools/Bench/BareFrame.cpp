/*
 * Flattens a DrawList into SDL calls once, in the constructor, so that draw() can replay them
 * without touching the scene. Items with a live texture become pictures, the others flat
 * triangles, and both keep the list's order, which is the painting order. A Call with a null
 * texture marks triangles; a textured one without vertices is a plain copy. Positions are already
 * in window coordinates, so the calls fit the viewport they were built with.
 */
#include "Bench/BareFrame.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "Platform/Sdl/SdlTexture.hpp"

namespace quenzy {
namespace {

// Rounds the edges, not the size, so that areas sharing an edge neither overlap nor leave a gap.
// With x 0.4 and width 1.2 the edges 0.4 and 1.6 become 0 and 2, a width of 2, where rounding the
// width itself would give 1.
SDL_Rect pixelsOf(const Rect& area) {
    const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.5F)); };
    const int left = round(area.x);
    const int top = round(area.y);
    return {left, top, round(area.right()) - left, round(area.bottom()) - top};
}

SDL_Color sdlColor(Color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

// Neither turned, skewed nor mirrored, so a target rectangle alone can say where the picture goes.
bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x > 0 && transform.yAxis.y > 0;
}

}  // namespace

BareFrame::BareFrame(const DrawList& frame, const Viewport& viewport) {
    for (const DrawList::Item& item : frame.items()) {
        if (item.texture.expired()) {
            addTriangles(item, frame.verticesOf(item), viewport);
        } else {
            addPicture(item, viewport);
        }
    }
}

void BareFrame::addPicture(const DrawList::Item& item, const Viewport& viewport) {
    const auto texture = std::static_pointer_cast<const SdlTexture>(item.texture.lock());
    // A Call holds a bare SDL_Texture pointer; this shared pointer keeps the picture from going
    // away under it.
    pictures_.push_back(texture);
    const SdlTexture::Raster& raster = texture->raster(viewport.pixelsPerPoint());
    Rect source = item.source;
    Transform placement = viewport.toWindow() * item.transform;
    // Lettering takes its whole raster as the source, and the placement scales it back from raster
    // pixels to points. At 2 pixels per point the step is 0.5: a raster 200 wide covers 100
    // points, and an offset of 4 pixels moves it by 2.
    if (texture->kind() == SdlTexture::Kind::Lettering) {
        const float step = 1 / raster.pixelsPerPoint;
        source = {0, 0, raster.size.width, raster.size.height};
        placement = placement * Transform{{step, 0}, {0, step}, raster.offset * step};
    }
    // Additive is tested first, since it must add even where the raster is opaque. Blending is
    // switched off for an opaque raster at full alpha, where it would change nothing.
    Call call{.clip = pixelsOf(viewport.toWindow().boundsOf(item.clip)),
              .texture = raster.texture.get(),
              .blend = item.blend == Blend::Additive                        ? SDL_BLENDMODE_ADD
                       : raster.isOpaque && item.color.alpha == WHITE.alpha ? SDL_BLENDMODE_NONE
                                                                            : SDL_BLENDMODE_BLEND,
              .color = sdlColor(item.color),
              .source = pixelsOf(source)};
    if (isUpright(placement)) {
        const Rect target = placement.boundsOf({0, 0, source.width, source.height});
        call.target = {target.x, target.y, target.width, target.height};
    } else {
        // Texture coordinates are fractions of the raster: a corner at x 50 in a raster 200 wide
        // gets 0.25. The two triangles share the diagonal from corner 0 to corner 2, so the
        // corners must go round the rectangle in order.
        for (const Vec2 corner : source.corners()) {
            const Vec2 at = placement.apply(corner - source.topLeft());
            call.vertices.push_back(
                {{at.x, at.y}, call.color, {corner.x / raster.size.width, corner.y / raster.size.height}});
        }
        call.indices = {0, 1, 2, 0, 2, 3};
    }
    calls_.push_back(std::move(call));
}

void BareFrame::addTriangles(const DrawList::Item& item, std::span<const DrawList::Vertex> vertices,
                             const Viewport& viewport) {
    Call call{.clip = pixelsOf(viewport.toWindow().boundsOf(item.clip)),
              .blend = item.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND};
    for (const auto& [position, color] : vertices) {
        const Vec2 at = viewport.toWindow().apply(position);
        call.vertices.push_back({{at.x, at.y}, sdlColor(color), {0, 0}});
    }
    calls_.push_back(std::move(call));
}

void BareFrame::draw(SDL_Renderer& renderer) const {
    SDL_RenderSetClipRect(&renderer, nullptr);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    // Empty at first, so the first call sets its clip whatever it is; later calls do so when
    // theirs differs.
    std::optional<SDL_Rect> clip;
    for (const Call& call : calls_) {
        if (!clip || !SDL_RectEquals(&*clip, &call.clip)) {
            clip = call.clip;
            SDL_RenderSetClipRect(&renderer, &call.clip);
        }
        if (call.texture == nullptr) {
            SDL_SetRenderDrawBlendMode(&renderer, call.blend);
            // Without indices SDL takes the vertices three by three, each three a triangle.
            SDL_RenderGeometry(&renderer, nullptr, call.vertices.data(),
                               static_cast<int>(call.vertices.size()), nullptr, 0);
            continue;
        }
        // Blend mode and modulation stay with the texture, so each call sets them again: an
        // earlier one may have shown the same texture differently.
        SDL_SetTextureBlendMode(call.texture, call.blend);
        if (call.vertices.empty()) {
            SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
            SDL_SetTextureAlphaMod(call.texture, call.color.a);
            SDL_RenderCopyF(&renderer, call.texture, &call.source, &call.target);
        } else {
            SDL_RenderGeometry(&renderer, call.texture, call.vertices.data(),
                               static_cast<int>(call.vertices.size()), call.indices.data(),
                               static_cast<int>(call.indices.size()));
        }
    }
    SDL_RenderPresent(&renderer);
}

std::size_t BareFrame::pictureBytes() const {
    std::set<SDL_Texture*> seen;
    std::size_t bytes = 0;
    for (const Call& call : calls_) {
        int width = 0;
        int height = 0;
        // The insert tells whether the texture is new, so one shown by ten calls counts once. A
        // picture of 100 by 50 adds 20,000 bytes; one that SDL cannot query adds nothing.
        if (call.texture != nullptr && seen.insert(call.texture).second &&
            SDL_QueryTexture(call.texture, nullptr, nullptr, &width, &height) == 0) {
            bytes += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        }
    }
    return bytes;
}

}  // namespace quenzy
