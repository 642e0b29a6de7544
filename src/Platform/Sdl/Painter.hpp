#pragma once

#include <span>
#include <vector>

#include "Platform/Scene/DrawList.hpp"
#include "Platform/Sdl/Damage.hpp"
#include "Platform/Sdl/Handles.hpp"
#include "Platform/Sdl/SdlTexture.hpp"
#include "Platform/Sdl/Viewport.hpp"

struct SDL_Vertex;

namespace quenzy {

/// Draws a frame whose textures `SdlGraphics` made for this renderer onto its target, in two steps:
/// first it finds where each item lands, making the pixels that an item lacks as far as the frame's
/// budget goes; then it draws the items within the areas asked for. It does not present.
class Painter {
public:
    Painter(SDL_Renderer& renderer, const Viewport& viewport);

    /// Where each item of the frame lands, in the order of its items.
    std::vector<Footprint> place(const DrawList& frame);
    /// Draws the frame last placed, as `place` found it, within `areas` of the target and nowhere else.
    void paint(const DrawList& frame, std::span<const Footprint> footprints, std::span<const Rect> areas);
    /// Whether every line of type showed as it is to be seen; else a later frame draws the rest.
    bool isComplete() const { return isComplete_; }

private:
    using Item = DrawList::Item;
    using Raster = SdlTexture::Raster;

    /// What an item is drawn from and where to.
    struct Placed {
        /// None for flat triangles and for a line that shows nothing yet.
        const Raster* raster = nullptr;
        Rect source;
        Transform placement;
        Rect bounds;
    };

    Rect clipPixels(const Rect& clip) const;
    Placed placementOf(const DrawList& frame, const Item& item);
    void clear(const Rect& area) const;
    void drawItem(const DrawList& frame, const Item& item, const Placed& placed, const Rect& clip);
    void drawQuad(const Item& item, const Placed& placed) const;
    void drawTurned(const Item& item, const Placed& placed) const;
    void drawTriangles(const Item& item, std::span<const DrawList::Vertex> vertices);

    SDL_Renderer* renderer_;
    Viewport viewport_;
    std::vector<Placed> placed_;
    std::vector<SDL_Vertex> triangles_;
    Lettering::Budget budget_;
    bool isComplete_ = true;
};

/// Draws all of a frame on the renderer's target. Answers whether every line of type showed as it is to
/// be seen.
bool paint(SDL_Renderer& renderer, const DrawList& frame, const Viewport& viewport);

}  // namespace quenzy
