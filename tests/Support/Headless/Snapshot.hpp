#pragma once

#include <filesystem>
#include <vector>

#include "Platform/Scene/Color.hpp"

namespace quenzy::test {

/// A picture in memory: a frame that was rendered, or one that a test makes up.
struct Snapshot {
    static Snapshot plain(int width, int height, Color color = WHITE);

    Color& at(int x, int y) { return pixels.at(y * width + x); }
    Color at(int x, int y) const { return pixels.at(y * width + x); }
    /// As a PNG file.
    void save(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

}  // namespace quenzy::test
