#pragma once

#include <memory>
#include <vector>

#include "Platform/Scene/Color.hpp"
#include "Platform/Scene/Geometry.hpp"
#include "Platform/Scene/Graphics.hpp"

namespace quenzy {

/// The pixels of one picture of the map, painted in software: sea, then countries filled and outlined.
class MapCanvas {
public:
    explicit MapCanvas(Size size);

    void paintSea();
    /// Fills even-odd, so that holes stay open. Points are pixels, which need not lie inside.
    void fillRings(const std::vector<std::vector<Vec2>>& rings, Color fill);
    void strokeRings(const std::vector<std::vector<Vec2>>& rings);

    std::shared_ptr<const Texture> toTexture() const;

private:
    void blend(int x, int y, Color color, float coverage);
    void fillSpan(int row, float from, float to, Color fill);
    void strokeLine(Vec2 from, Vec2 to, Color color);

    int width_;
    int height_;
    std::vector<Color> pixels_;
    /// Where the edges cross the middle of each row; kept between calls to spare allocations.
    std::vector<std::vector<float>> crossings_;
};

}  // namespace quenzy
