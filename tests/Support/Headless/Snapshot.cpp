/*
 * Makes pictures of a single colour, and writes a picture to a PNG file by way of an SDL surface.
 */
#include "Support/Headless/Snapshot.hpp"

#include <SDL_image.h>

#include "Platform/Sdl/Bitmap.hpp"

namespace quenzy::test {

Snapshot Snapshot::plain(int width, int height, Color color) {
    // The cast comes before the product, which is thus not worked out in int.
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
}

void Snapshot::save(const std::filesystem::path& file) const {
    if (IMG_SavePNG(Bitmap::copyOf(pixels, width).surface.get(), file.c_str()) != 0) {
        throwSdlError("cannot write " + file.string());
    }
}

}  // namespace quenzy::test
