/*
 * Tests the PNG writer against cairo's: both files are decoded by SDL_image and must give the same
 * pixels, though their bytes may differ. The test picture is made once opaque and once
 * translucent, because the writer chooses its colour type by that. Its bands and alpha values are
 * laid out by row and column, so the picture's size and its formulas belong together.
 */
#include <SDL_image.h>
#include <cairo.h>
#include <gmock/gmock.h>

#include "Baker/Kit/Chance.hpp"
#include "Baker/Kit/Png.hpp"

namespace quenzy::test {
namespace {

using Pixels = std::vector<std::uint32_t>;

// Both sizes suit the artwork: 4 * x reaches 240 at the last column and still fits a byte, and 40
// rows make five bands of 8.
constexpr int COLUMNS = 61;
constexpr int ROWS = 40;
// The signature takes 8 bytes, the header chunk's length and type 8, width and height 8 and the
// bit depth 1, which puts the colour type at offset 25.
constexpr std::size_t COLOUR_TYPE_AT = 25;

/// Straight RGBA, one word per pixel, as a player's machine reads the file.
Pixels decoded(const std::string& png) {
    // SDL reads straight from the string's memory, which must last until the load is done. The
    // final 1 has the loader close the stream.
    SDL_Surface* const read = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (read == nullptr) {
        ADD_FAILURE() << IMG_GetError();
        return {};
    }
    // One common format lets an RGB file be compared with an RGBA one: alpha is in the top byte,
    // and is 255 where the file has none.
    SDL_Surface* const surface = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
    const auto* const first = static_cast<const std::uint32_t*>(surface->pixels);
    // Copies the rows as one run, which needs them to lie without gaps, and does so before the
    // surface is freed.
    Pixels pixels(first, first + static_cast<std::ptrdiff_t>(surface->w) * surface->h);
    SDL_FreeSurface(surface);
    return pixels;
}

/// What cairo's own writer makes of the same pixels, which the baked files have always held.
std::string cairoPng(Pixels pixels) {
    // Cairo draws on the caller's memory without copying it, so the pixels must outlive the
    // surface. The size is fixed to the artwork's.
    cairo_surface_t* const surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, COLUMNS, ROWS, COLUMNS * 4);
    std::string bytes;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* target, const unsigned char* data, unsigned length) {
            static_cast<std::string*>(target)->append(data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

/// Premultiplied pixels in bands that favour each of the row filters: flat, shaded across, shaded down,
/// repeated and noise.
Pixels artwork(bool isOpaque) {
    baker::Chance chance(17);
    Pixels pixels;
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < COLUMNS; ++x) {
            const auto random = [&] { return static_cast<std::uint32_t>(chance.between(0, 256)); };
            // Translucent columns repeat in fours: clear, solid, barely visible and random. The
            // whole array is built for each such pixel, so a random number is drawn even where it
            // is not used.
            const std::uint32_t alpha =
                isOpaque ? 255 : std::array<std::uint32_t, 4>{0, 255, 1, random()}[x % 4];
            std::array<std::uint32_t, 3> colour{};
            switch (y / 8) {
                case 0: colour = {200, 40, 90}; break;
                case 1:
                    colour = {static_cast<std::uint32_t>(4 * x), 90, static_cast<std::uint32_t>(255 - 4 * x)};
                    break;
                case 2:
                    colour = {static_cast<std::uint32_t>(6 * y), static_cast<std::uint32_t>(3 * y), 30};
                    break;
                case 3:
                    colour = {static_cast<std::uint32_t>(x * 37 % 256), 0,
                              static_cast<std::uint32_t>(x * 11 % 256)};
                    break;
                default: colour = {random(), random(), random()}; break;
            }
            std::uint32_t pixel = alpha << 24;
            for (int channel = 0; channel < 3; ++channel) {
                // Premultiplies with rounding, which never lifts a colour above its alpha: at
                // alpha 1, 200 becomes 327 / 255 = 1 and 90 becomes 217 / 255 = 0.
                pixel |= (colour.at(channel) * alpha + 127) / 255 << (16 - 8 * channel);
            }
            pixels.push_back(pixel);
        }
    }
    return pixels;
}

TEST(PngWriter, KeepsEveryPixelThatCairoWouldWrite) {
    for (const bool isOpaque : {true, false}) {
        const Pixels pixels = artwork(isOpaque);
        const std::string png = baker::encodePng(pixels, COLUMNS, ROWS);
        EXPECT_EQ(decoded(png), decoded(cairoPng(pixels))) << (isOpaque ? "opaque" : "translucent");
        ASSERT_GT(png.size(), COLOUR_TYPE_AT);
        EXPECT_EQ(png[COLOUR_TYPE_AT], isOpaque ? 2 : 6) << "RGB for an opaque picture, RGBA otherwise";
        EXPECT_LT(png.size(), cairoPng(pixels).size());
    }
}

TEST(PngWriter, RefusesAnEmptyOrMismatchedPicture) {
    // Opaque pixels are the same premultiplied or straight, so the decoded file can be compared
    // with the input itself. Twelve of them fill 4 x 3 but not 5 x 3.
    const Pixels pixels(12, 0xFF000000);
    EXPECT_THROW(baker::encodePng({}, 0, 0), std::runtime_error);
    EXPECT_THROW(baker::encodePng(pixels, 5, 3), std::runtime_error);
    EXPECT_EQ(decoded(baker::encodePng(pixels, 4, 3)), pixels);
}

}  // namespace
}  // namespace quenzy::test
