/*
 * Turns an animation into one sprite sheet. The grid is chosen first, from the record alone; then
 * the animation is called once per sprite, in order, and each frame is checked, shrunk and copied
 * pixel by pixel into its cell. Record sizes count units, while the copying works in pixels,
 * `Image::DENSITY` to a unit.
 */
#include "Baker/Title/Sheet.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace quenzy::baker {

namespace {

/// The largest texture that every device takes.
constexpr int LONGEST_SIDE = 2048;

// Rounds up, so a last row that is only partly filled still counts.
int rowsFor(const SheetRecord& record, int columns) {
    return (record.numberOfSprites + columns - 1) / columns;
}

/// The grid that fits a texture, wastes the fewest cells and, among those, is the squarest.
int columnsFor(const SheetRecord& record) {
    const auto cost = [&](int columns) {
        const int rows = rowsFor(record, columns);
        const int side = std::max(columns * record.spriteWidth, rows * record.spriteHeight);
        // Sides that fit all count as 2048, which leaves the cell count to decide. Ten sprites of
        // 100 x 100 cost (2048, 10, 500) in 2 or 5 columns but (2048, 12, 400) in 4.
        return std::tuple(std::max(side, LONGEST_SIDE), columns * rows, side);
    };
    int best = 1;
    for (int columns = 2; columns <= record.numberOfSprites; ++columns) {
        // On a tie `<=` takes the wider grid: 5 columns rather than 2 in that example.
        best = cost(columns) <= cost(best) ? columns : best;
    }
    return best;
}

/// The repeated edge keeps a neighbour from bleeding in when the frame is scaled.
void putWithBorder(Image& sheet, const Image& frame, int left, int top) {
    constexpr int BORDER = Image::DENSITY;
    for (int y = -BORDER; y < frame.rows() + BORDER; ++y) {
        const auto from = frame.pixels().subspan(std::clamp(y, 0, frame.rows() - 1) * frame.columns());
        // Starts at the left end of the border, not of the frame, so that `BORDER + x` below is
        // never negative.
        const auto to = sheet.pixels().subspan((top * Image::DENSITY + BORDER + y) * sheet.columns() +
                                               left * Image::DENSITY);
        for (int x = -BORDER; x < frame.columns() + BORDER; ++x) {
            to[BORDER + x] = from[std::clamp(x, 0, frame.columns() - 1)];
        }
    }
}

}  // namespace

Image sheet(const SheetRecord& record, const Animation& animation) {
    const int columns = columnsFor(record);
    Image image(columns * record.spriteWidth, rowsFor(record, columns) * record.spriteHeight);
    for (int index = 0; index < record.numberOfSprites; ++index) {
        const Image frame =
            animation({index, record.numberOfSprites, {record.frameWidth, record.frameHeight}});
        // Has to come before the resize, after which a wrong size would no longer show.
        if (frame.width() != record.frameWidth || frame.height() != record.frameHeight) {
            throw std::runtime_error(fmt::format("a frame is {} x {}, not {} x {}", frame.width(),
                                                 frame.height(), record.frameWidth, record.frameHeight));
        }
        // The 2 is the border's one unit on either side. With 5 columns, index 7 lands in column 2
        // of row 1.
        putWithBorder(image, frame.resized({record.spriteWidth - 2, record.spriteHeight - 2}),
                      index % columns * record.spriteWidth, index / columns * record.spriteHeight);
    }
    return image;
}

}  // namespace quenzy::baker
