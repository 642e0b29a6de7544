/*
 * Rasterises polygons into a plain array of pixels, which is then handed over as a texture. Later
 * painting covers earlier painting, so the sea has to come before the countries. Fills work row by
 * row from the places where edges cross it, while outlines are walked point by point. Both end in
 * a blend that mixes the new colour into the pixel already there.
 */
#include "Platform/Ui/MapCanvas.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Textures.hpp"

namespace quenzy {
namespace {

constexpr Color SEA_TOP{28, 86, 122};
constexpr Color SEA_BOTTOM{18, 58, 92};
constexpr Color BORDER{122, 98, 60};
constexpr float BORDER_OPACITY = 0.55F;

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float share) {
    return static_cast<std::uint8_t>(
        std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), share)));
}

}  // namespace

// Fractions of a pixel are dropped, and each side is at least 1, so an empty size still gives a
// valid canvas.
MapCanvas::MapCanvas(Size size)
    : width_(std::max(1, static_cast<int>(size.width))),
      height_(std::max(1, static_cast<int>(size.height))),
      pixels_(static_cast<std::size_t>(width_ * height_)),
      crossings_(static_cast<std::size_t>(height_)) {}

void MapCanvas::paintSea() {
    for (int y = 0; y < height_; ++y) {
        // The share stays just below 1: with 100 rows, the last one gets 0.99 of the way to the
        // bottom colour.
        const float share = static_cast<float>(y) / static_cast<float>(height_);
        const Color sea{mix(SEA_TOP.red, SEA_BOTTOM.red, share), mix(SEA_TOP.green, SEA_BOTTOM.green, share),
                        mix(SEA_TOP.blue, SEA_BOTTOM.blue, share)};
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y * width_), width_, sea);
    }
}

// Collects the crossings of all the rings before painting, since a hole is a ring whose crossings
// fall between those of the outer one.
void MapCanvas::fillRings(const std::vector<std::vector<Vec2>>& rings, Color fill) {
    int firstRow = height_;
    int lastRow = -1;
    for (const auto& ring : rings) {
        for (std::size_t at = 0; at < ring.size(); ++at) {
            const Vec2 a = ring[at];
            const Vec2 b = ring[(at + 1) % ring.size()];
            // A level edge crosses no row's middle, and its slope below would divide by zero.
            if (a.y == b.y) {
                continue;
            }
            // Rows are sampled through their middle.
            const int top = std::max(0, static_cast<int>(std::ceil(std::min(a.y, b.y) - 0.5F)));
            // A corner exactly on a row's middle counts for the edge below it alone, which keeps
            // crossings in pairs. An edge from y 1 to 2.5 covers row 1, and one from 2.5 to 4
            // covers rows 2 and 3.
            const int bottom =
                std::min(height_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) - 0.5F)) - 1);
            for (int row = top; row <= bottom; ++row) {
                const float y = static_cast<float>(row) + 0.5F;
                crossings_[static_cast<std::size_t>(row)].push_back(a.x +
                                                                    (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            firstRow = std::min(firstRow, top);
            lastRow = std::max(lastRow, bottom);
        }
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        auto& xs = crossings_[static_cast<std::size_t>(row)];
        std::ranges::sort(xs);
        // Crossings at 10, 20, 30 and 40 paint 10 to 20 and 30 to 40, leaving the hole between.
        // The list is emptied afterwards, as the next call expects to find it.
        for (std::size_t at = 0; at + 1 < xs.size(); at += 2) {
            fillSpan(row, xs[at], xs[at + 1], fill);
        }
        xs.clear();
    }
}

/// The end pixels get the share of them that the span covers, which smooths the steep edges.
void MapCanvas::fillSpan(int row, float from, float to, Color fill) {
    from = std::clamp(from, 0.0F, static_cast<float>(width_));
    to = std::clamp(to, 0.0F, static_cast<float>(width_));
    if (to <= from) {
        return;
    }
    const int first = static_cast<int>(from);
    // A span that reaches the right edge ends at the width itself, so it is held to the last
    // pixel, which then gets full coverage.
    const int last = std::min(width_ - 1, static_cast<int>(to));
    if (first == last) {
        blend(first, row, fill, to - from);
        return;
    }
    // From 2.25 to 5.5, pixel 2 gets 0.75, pixels 3 and 4 are solid and pixel 5 gets 0.5.
    blend(first, row, fill, static_cast<float>(first + 1) - from);
    std::fill(pixels_.begin() + row * width_ + first + 1, pixels_.begin() + row * width_ + last, fill);
    blend(last, row, fill, to - static_cast<float>(last));
}

void MapCanvas::strokeRings(const std::vector<std::vector<Vec2>>& rings) {
    for (const auto& ring : rings) {
        for (std::size_t at = 0; at < ring.size(); ++at) {
            strokeLine(ring[at], ring[(at + 1) % ring.size()], BORDER);
        }
    }
}

void MapCanvas::strokeLine(Vec2 from, Vec2 to, Color color) {
    // Skips only lines wholly beyond one side. Others may still leave the canvas, and blend()
    // ignores those points.
    const bool isOutside =
        std::max(from.x, to.x) < 0 || std::min(from.x, to.x) >= static_cast<float>(width_) ||
        std::max(from.y, to.y) < 0 || std::min(from.y, to.y) >= static_cast<float>(height_);
    if (isOutside) {
        return;
    }
    const Vec2 step = to - from;
    // One step per pixel along the longer axis leaves no gaps: (0, 0) to (4, 2) takes 4. The end
    // point is left out, because the next edge of the ring starts with it.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(step.x), std::abs(step.y)))));
    for (int at = 0; at < steps; ++at) {
        const Vec2 point = from + step * (static_cast<float>(at) / static_cast<float>(steps));
        blend(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)), color,
              BORDER_OPACITY);
    }
}

void MapCanvas::blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) {
        return;
    }
    Color& pixel = pixels_[static_cast<std::size_t>(y * width_ + x)];
    const float share = std::min(coverage, 1.0F);
    pixel = {mix(pixel.red, color.red, share), mix(pixel.green, color.green, share),
             mix(pixel.blue, color.blue, share)};
}

std::shared_ptr<const Texture> MapCanvas::toTexture() const {
    return Textures::getInstance().pixels(pixels_, width_);
}

}  // namespace quenzy
