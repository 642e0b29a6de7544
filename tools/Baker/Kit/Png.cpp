/*
 * Encodes pixels as a PNG file in memory. The pixels become rows of straight colour samples, each
 * row gets the filter that compresses best in trial, and the filtered data are packed once more at
 * the strongest level. Chunks are appended to one string in the order that the format demands. The
 * choice between three and four bytes per pixel is made once and has to agree in the samples, the
 * filters and the header. Failures are thrown as std::runtime_error.
 */
#include "Baker/Kit/Png.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <libdeflate.h>

namespace quenzy::baker {

namespace {

using Bytes = std::vector<std::uint8_t>;

using Compressor = std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>;

Compressor compressor(int level) {
    // The deleter travels with the pointer, so the compressor is freed on every way out,
    // exceptions included.
    Compressor made(libdeflate_alloc_compressor(level), &libdeflate_free_compressor);
    if (!made) {
        throw std::runtime_error("cannot start the PNG compressor");
    }
    return made;
}

Bytes zlibOf(libdeflate_compressor& compressor, std::span<const std::uint8_t> data) {
    // The bound is the worst case for this size, so the output fits. The library reports failure
    // as 0 bytes, which leaves the vector empty for the check below.
    Bytes packed(libdeflate_zlib_compress_bound(&compressor, data.size()));
    packed.resize(
        libdeflate_zlib_compress(&compressor, data.data(), data.size(), packed.data(), packed.size()));
    if (packed.empty()) {
        throw std::runtime_error("cannot compress a picture");
    }
    return packed;
}

/// Straight colour from premultiplied, rounded as cairo rounds it.
std::uint8_t unpremultiplied(std::uint32_t channel, std::uint32_t alpha) {
    // Alpha must not be 0. Adding half of it rounds to the nearest: channel 64 at alpha 128 gives
    // (16320 + 64) / 128 = 128.
    return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
}

/// The pixels as the rows of the file: R, G, B and, unless every pixel is opaque, A.
Bytes samplesOf(std::span<const std::uint32_t> pixels, bool isOpaque) {
    Bytes samples;
    samples.reserve(pixels.size() * (isOpaque ? 3 : 4));
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        const std::array<std::uint32_t, 3> colour{pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF};
        for (const std::uint32_t channel : colour) {
            // A clear pixel has no colour to recover, and dividing by its alpha would fail. Zeros
            // also make such areas uniform, which packs well.
            samples.push_back(alpha == 0     ? 0
                              : alpha == 255 ? static_cast<std::uint8_t>(channel)
                                             : unpremultiplied(channel, alpha));
        }
        if (!isOpaque) {
            samples.push_back(static_cast<std::uint8_t>(alpha));
        }
    }
    return samples;
}

// The values are the format's own filter numbers and are written to the file as they stand, so the
// order is fixed. FILTERS only ends the loop over them.
enum Filter : std::uint8_t { None, Sub, Up, Average, Paeth, FILTERS };

std::uint8_t paethPredictor(int left, int above, int corner) {
    const int estimate = left + above - corner;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toCorner = std::abs(estimate - corner);
    // Ties must go to left, then above, then corner, as a decoder decides the same way. Left 10,
    // above 20 and corner 15 estimate 15, so the corner wins.
    if (toLeft <= toAbove && toLeft <= toCorner) {
        return static_cast<std::uint8_t>(left);
    }
    return static_cast<std::uint8_t>(toAbove <= toCorner ? above : corner);
}

/// Writes the filter's byte and the filtered row; `above` is empty for the first row.
void filterRow(Filter filter, std::span<const std::uint8_t> row, std::span<const std::uint8_t> above,
               std::size_t pixelSize, std::uint8_t* out) {
    *out++ = filter;
    // Predictions use the unfiltered samples, which a decoder has restored by the time it needs
    // them. Neighbours are the same channel one pixel away, hence pixelSize bytes back, and count
    // as 0 outside the picture.
    for (std::size_t index = 0; index < row.size(); ++index) {
        const int left = index >= pixelSize ? row[index - pixelSize] : 0;
        const int up = above.empty() ? 0 : above[index];
        const int corner = above.empty() || index < pixelSize ? 0 : above[index - pixelSize];
        int predicted = 0;
        switch (filter) {
            case None: break;
            case Sub: predicted = left; break;
            case Up: predicted = up; break;
            case Average: predicted = (left + up) / 2; break;
            case Paeth: predicted = paethPredictor(left, up, corner); break;
            case FILTERS: break;
        }
        // Wraps modulo 256, which the decoder's addition undoes: 3 - 10 is stored as 249, and 249
        // + 10 gives 3 again.
        out[index] = static_cast<std::uint8_t>(row[index] - predicted);
    }
}

/// Filters each row with the filter that packs smallest after the rows just before it, which beats
/// judging rows by their own sums on shaded art.
Bytes filtered(std::span<const std::uint8_t> samples, std::size_t stride, std::size_t pixelSize) {
    constexpr std::size_t CONTEXT_ROWS = 3;
    constexpr int TRIAL_LEVEL = 3;
    const Compressor trial = compressor(TRIAL_LEVEL);
    const std::size_t rows = samples.size() / stride;
    // One byte more than the samples, for the filter's number.
    const std::size_t line = stride + 1;
    Bytes data(rows * line);
    // Holds the filtered rows of context followed by the candidate. Both buffers are made once for
    // the largest case and reused for each trial.
    Bytes window((CONTEXT_ROWS + 1) * line);
    Bytes packed(libdeflate_zlib_compress_bound(trial.get(), window.size()));
    for (std::size_t y = 0; y < rows; ++y) {
        const auto row = samples.subspan(y * stride, stride);
        const auto above =
            y == 0 ? std::span<const std::uint8_t>() : samples.subspan((y - 1) * stride, stride);
        // Row 0 has no context, row 1 has one line and row 2 has two; from row 3 on there are
        // three.
        const std::size_t context = std::min(y, CONTEXT_ROWS) * line;
        // Copies from the finished output, so rows have to be settled from top to bottom.
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(y * line - context), context, window.begin());
        Filter best = None;
        std::size_t smallest = std::numeric_limits<std::size_t>::max();
        for (int filter = None; filter < FILTERS; ++filter) {
            filterRow(static_cast<Filter>(filter), row, above, pixelSize, &window[context]);
            const std::size_t size = libdeflate_zlib_compress(trial.get(), window.data(), context + line,
                                                              packed.data(), packed.size());
            // The context is the same for all candidates, so comparing total sizes compares the
            // rows. On a tie the filter with the lower number stays, which keeps the result
            // repeatable.
            if (size != 0 && size < smallest) {
                smallest = size;
                best = static_cast<Filter>(filter);
            }
        }
        filterRow(best, row, above, pixelSize, &data[y * line]);
    }
    return data;
}

void appendNumber(std::string& bytes, std::uint32_t number) {
    // Highest byte first, as PNG wants it: 258 becomes 0, 0, 1, 2.
    for (const int shift : {24, 16, 8, 0}) {
        bytes += static_cast<char>(number >> shift & 0xFF);
    }
}

void appendChunk(std::string& bytes, std::string_view type, std::span<const std::uint8_t> body) {
    appendNumber(bytes, static_cast<std::uint32_t>(body.size()));
    // The checksum covers the type and the body but not the length, so the start is taken after
    // the length is written. An empty body still leaves the four bytes of the type to sum.
    const std::size_t start = bytes.size();
    bytes += type;
    bytes.append(body.begin(), body.end());
    appendNumber(bytes, libdeflate_crc32(0, &bytes[start], bytes.size() - start));
}

}  // namespace

std::string encodePng(std::span<const std::uint32_t> pixels, int columns, int rows) {
    constexpr int STRONGEST = 12;
    constexpr std::uint8_t TRUE_COLOUR = 2;
    constexpr std::uint8_t TRUE_COLOUR_ALPHA = 6;
    // Widening before the multiplication keeps large pictures from overflowing int. The later
    // division by the row length also relies on columns being positive.
    if (columns <= 0 || rows <= 0 || pixels.size() != static_cast<std::size_t>(columns) * rows) {
        throw std::runtime_error("the picture is empty");
    }
    const bool isOpaque =
        std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    const Bytes samples = samplesOf(pixels, isOpaque);

    // The signature contains no zero byte, so building the string from a literal takes all of it.
    std::string bytes("\x89PNG\r\n\x1A\n");
    Bytes header;
    for (const auto number : {static_cast<std::uint32_t>(columns), static_cast<std::uint32_t>(rows)}) {
        for (const int shift : {24, 16, 8, 0}) {
            header.push_back(static_cast<std::uint8_t>(number >> shift));
        }
    }
    const std::uint8_t colourType = isOpaque ? TRUE_COLOUR : TRUE_COLOUR_ALPHA;
    // Eight bits per channel, the colour type, then the standard compression and filter methods
    // and no interlacing. With the two sizes this makes the 13 bytes of the header.
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    appendChunk(bytes, "IHDR", header);
    const std::size_t pixelSize = isOpaque ? 3 : 4;
    const Bytes data = filtered(samples, pixelSize * columns, pixelSize);
    // The temporary compressor and the packed bytes both live until the end of this statement, so
    // the references to them stay valid.
    appendChunk(bytes, "IDAT", zlibOf(*compressor(STRONGEST), data));
    appendChunk(bytes, "IEND", {});
    return bytes;
}

}  // namespace quenzy::baker
