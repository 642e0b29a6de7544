#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Scene/DrawList.hpp"

namespace quenzy {

/// Where one item of a frame went on the canvas, in whole pixels of the window, and which of its
/// texture's rasters it showed there. An item that showed nothing has no area.
struct Footprint {
    Rect area;
    std::uint64_t raster = 0;

    friend bool operator==(const Footprint&, const Footprint&) = default;
};

/// A frame as the canvas holds it: its items and, for each, its footprint.
struct PaintedFrame {
    DrawList list;
    std::vector<Footprint> footprints;
};

/// The parts of the canvas that must be drawn again to turn `before` into `after`, in whole pixels: the
/// footprints of the items that one frame draws and the other does not, both of their places for an
/// item that moved or changed. Every pixel outside them is covered by the same items, in the same order,
/// in both frames. Areas that overlap or lie close are joined, so that there are few of them.
std::vector<Rect> changedAreas(const PaintedFrame& before, const PaintedFrame& after);

}  // namespace quenzy
