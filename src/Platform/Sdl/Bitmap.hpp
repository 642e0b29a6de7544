#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "Platform/Scene/Color.hpp"
#include "Platform/Scene/Geometry.hpp"
#include "Platform/Sdl/Handles.hpp"

namespace quenzy {

/// Pixels in main memory, ready to become a texture.
struct Bitmap {
    /// Throws, naming the file, if it is missing or damaged. Any thread may call it.
    static Bitmap decode(const std::filesystem::path& file);
    static Bitmap copyOf(std::span<const Color> pixels, int width);

    Size size() const;

    SdlHandle<SDL_Surface> surface;
    bool isOpaque = false;
    /// Where its top-left pixel lies from the corner of the object that it shows, in pixels.
    Vec2 offset;
};

/// The size that a PNG file declares, without decoding it. Absent unless it begins and ends as one.
std::optional<Size> peekPngSize(const std::filesystem::path& file);

}  // namespace quenzy
