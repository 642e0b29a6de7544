/*
 * Turns picture files and raw colours into surfaces of one pixel format, and reads a PNG's size
 * without decoding it. Both ways of making a bitmap end in the same preparation, which converts
 * the surface, notes whether it is opaque and, if not, recolours transparent pixels at the edges.
 * Failures there throw, while the size lookup answers with nothing.
 */
#include "Platform/Sdl/Bitmap.hpp"

#include <fstream>

#include <SDL_image.h>

namespace quenzy {
namespace {

using Pixel = std::uint32_t;
constexpr Pixel ALPHA = 0xFF000000;

/// Scaling mixes a pixel with its neighbours, transparent ones too. Lending those the colour of the
/// visible pixel beside them keeps a dark fringe off the outline.
void shareColour(Pixel& a, Pixel& b) {
    const bool isASeen = (a & ALPHA) != 0;
    const bool isBSeen = (b & ALPHA) != 0;
    if (isASeen != isBSeen) {
        (isASeen ? b : a) = (isASeen ? a : b) & ~ALPHA;
    }
}

void bleedColours(std::span<Pixel> pixels, std::size_t width) {
    // Starting at the second row keeps the index of the pixel above within the span.
    for (std::size_t index = width; index < pixels.size(); ++index) {
        shareColour(pixels[index], pixels[index - 1]);
        shareColour(pixels[index], pixels[index - width]);
    }
}

/// In the format that renderers take as it is.
Bitmap prepare(SDL_Surface& source) {
    Bitmap bitmap{ownOrThrow(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0),
                             "cannot convert a picture")};
    const std::size_t width = source.w;
    const std::span pixels(static_cast<Pixel*>(bitmap.surface->pixels), width * source.h);
    // Alpha is the top byte, so one comparison tells full opacity: 0xFEFFFFFF is still below
    // 0xFF000000.
    bitmap.isOpaque = std::ranges::all_of(pixels, [](Pixel pixel) { return pixel >= ALPHA; });
    if (!bitmap.isOpaque) {
        bleedColours(pixels, width);
    }
    return bitmap;
}

float bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes) {
        // Without the cast, a byte from 0x80 up could be negative where char is signed, and would
        // overwrite the higher bytes.
        number = number << 8 | static_cast<std::uint8_t>(byte);
    }
    return static_cast<float>(number);
}

}  // namespace

Bitmap Bitmap::decode(const std::filesystem::path& file) {
    return prepare(*ownOrThrow(IMG_Load(file.c_str()), "cannot load the picture " + file.string()));
}

Bitmap Bitmap::copyOf(std::span<const Color> pixels, int width) {
    // Only whole rows are copied: 10 pixels at width 4 give 2 rows, and the last 2 pixels are left
    // out.
    const int height = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
    const auto copy = ownOrThrow(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32),
                                 "cannot make a picture");
    std::copy_n(pixels.begin(), width * height, static_cast<Color*>(copy->pixels));
    return prepare(*copy);
}

Size Bitmap::size() const {
    return {static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

std::optional<Size> peekPngSize(const std::filesystem::path& file) {
    // The length is given because the literal contains zero bytes, at the first of which the view
    // would otherwise end.
    constexpr std::string_view OPENING{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
    constexpr std::string_view CLOSING = "IEND\xAE\x42\x60\x82";
    constexpr std::size_t NUMBER_BYTES = 4;

    std::string head(OPENING.size() + 2 * NUMBER_BYTES, '\0');
    std::string tail(CLOSING.size(), '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(head.data(), std::ssize(head));
    stream.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
    // A failed open, read or seek leaves the stream failed, so this one test also covers missing
    // files and those too short.
    if (!stream || !head.starts_with(OPENING) || tail != CLOSING) {
        return std::nullopt;
    }
    return Size{bigEndian(head.substr(OPENING.size(), NUMBER_BYTES)),
                bigEndian(head.substr(OPENING.size() + NUMBER_BYTES))};
}

}  // namespace quenzy
