/*
 * Groups the title's printed wins into blocks and fits panels, strips and symbols around the
 * places where the values are written. Drawing places and checks all blocks before it touches the
 * page, so a look that does not fit leaves the page as it was. Panels, strips and the marker share
 * one strip size for the whole title, which is what makes the marker match each strip.
 */
#include "Baker/Title/Paytable.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

namespace quenzy::baker {

namespace {

constexpr double TIGHTEST_PITCH = 0.68;

/// How large so many symbols can be drawn in the box.
double symbolSide(const Title& title, std::size_t count, Box box) {
    // Symbols at the tightest pitch take side * (1 + gaps * 0.68) of width, solved here for the
    // side: three symbols in a width of 236 can be 100 wide. The cell height caps the result, so
    // symbols are not drawn larger than a cell.
    const double gaps = static_cast<double>(count) - 1;
    return std::min({box.height, box.width / (1 + gaps * TIGHTEST_PITCH), title.cellSize().height});
}

/// As high as the font needs and the closest two rows allow.
Size stripSize(const Title& title, const PaytableLook& look) {
    // Doubling after rounding gives an even height, with whole units above and below the centre: a
    // font of 17 gives 24.
    double height = 2 * std::round(title.rules().wintableDefinition->style().fontSize * 0.7);
    for (const PayBlock& block : payBlocks(title)) {
        for (std::size_t row = 1; row < block.rows.size(); ++row) {
            // Leaves 2 units between the closest strips: rows 28 apart allow a height of 26. The
            // tightest block decides for all.
            height = std::min(height, block.rows[row].value.y - block.rows[row - 1].value.y - 2);
        }
    }
    return {look.stripWidth, height};
}

/// Where the game puts the marker of this row.
Box stripOf(const Title& title, const PayBlock::Row& row, Size size) {
    const auto [dx, dy] = title.rules().wintableDefinition->style().markerOffset;
    // The value marks a right edge, so the centre lies half a width to its left.
    return Box::around(row.value + Point{dx - size.width / 2, dy}, size);
}

Box panelOf(const PayBlock& block, Box strips, const PaytableLook& look) {
    // A given panel replaces the computed one entirely, padding and width included.
    if (const auto given = look.panels.find(block.keys.front()); given != look.panels.end()) {
        return given->second;
    }
    const Box padded = strips.inset(-look.padding.x, -look.padding.y);
    return {padded.right() - look.width, padded.y, look.width, padded.height};
}

/// Where a block goes on the page.
struct BlockPlace {
    Box panel;
    Box strips;
};

BlockPlace placeOf(const Title& title, const PayBlock& block, const PaytableLook& look) {
    const Size size = stripSize(title, look);
    // The first and last strips span the block, which relies on its rows running in order down the
    // page.
    const Box strips =
        stripOf(title, block.rows.front(), size).united(stripOf(title, block.rows.back(), size));
    return {panelOf(block, strips, look), strips};
}

// Shared edges count as held here, and do not count as overlap below, so panels may touch each
// other and the page's edge.
bool holds(Box outer, Box inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool overlap(Box one, Box other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
}

/// The values stand where the game writes them, so a look that does not fit them is the look's fault.
void checkPlaces(const std::vector<PayBlock>& blocks, const std::vector<BlockPlace>& places) {
    const Box page{0, 0, STAGE.width, STAGE.height};
    for (std::size_t one = 0; one < places.size(); ++one) {
        const std::string& name = blocks[one].keys.front();
        if (!holds(page, places[one].panel) || !holds(places[one].panel, places[one].strips)) {
            throw std::runtime_error(
                fmt::format("the panel of {} does not hold its values on the page", name));
        }
        for (std::size_t other = one + 1; other < places.size(); ++other) {
            if (overlap(places[one].panel, places[other].panel)) {
                throw std::runtime_error(
                    fmt::format("the panels of {} and {} overlap", name, blocks[other].keys.front()));
            }
        }
    }
}

void drawBlock(Image& page, const Title& title, const PayBlock& block, const BlockPlace& place,
               const PaytableLook& look) {
    const Size size = stripSize(title, look);
    const auto [panel, strips] = place;
    page.draw(plate(panel.size(), look.panel).shadowed({2.5, {0, 2}}), panel.centre());
    // The symbols take whichever side of the strips lets them be largest.
    const std::array<Box, 4> sides{
        Box{panel.x + 2, panel.y, strips.x - panel.x - 2, panel.height},
        Box{strips.right(), panel.y, panel.right() - strips.right() - 2, panel.height},
        Box{panel.x, panel.y + 2, panel.width, strips.y - panel.y - 2},
        Box{panel.x, strips.bottom(), panel.width, panel.bottom() - strips.bottom() - 2}};
    // Measures each side by the symbol size it allows, not by its area. A side without room scores
    // zero or less and loses; on a tie the earlier one wins, left first.
    const Box roomiest = std::ranges::max(
        sides, {}, [&](const Box& side) { return symbolSide(title, block.keys.size(), side.inset(3)); });
    drawSymbols(page, title, block.keys, roomiest.inset(3));
    Lettering count = look.count;
    count.align = Align::Left;
    for (const PayBlock::Row& row : block.rows) {
        const Box strip = stripOf(title, row, size);
        page.fill(Path::rounded(strip, size.height / 3), look.strip);
        write(page, fmt::format("{}x", row.count), strip.at(0, 0.5) + Point{size.height / 3, 0}, count);
    }
}

}  // namespace

std::vector<PayBlock> payBlocks(const Title& title) {
    std::vector<PayBlock> blocks;
    for (const WintableEntry& entry : title.rules().wintableDefinition->entry()) {
        if (!entry.printed) {
            continue;
        }
        std::vector<std::string> keys;
        for (const PayId id : entry.id) {
            keys.push_back(title.symbols().mapDef(id.symbol).key);
        }
        // Only neighbouring entries with the same keys in the same order join a block. The same
        // symbols coming back after another block start a new one.
        if (blocks.empty() || blocks.back().keys != keys) {
            blocks.push_back({keys});
        }
        // Entry heights count from the page's bottom edge: a y of -100 lands 100 above it. The
        // count is taken from the first id and stands for the whole entry.
        blocks.back().rows.push_back(
            {entry.id.front().count, {entry.x, entry.y + STAGE.height}, entry.betMulti});
    }
    return blocks;
}

void drawPaytable(Image& page, const Title& title, const PaytableLook& look) {
    const std::vector<PayBlock> blocks = payBlocks(title);
    std::vector<BlockPlace> places;
    for (const PayBlock& block : blocks) {
        places.push_back(placeOf(title, block, look));
    }
    checkPlaces(blocks, places);
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        drawBlock(page, title, blocks[block], places[block], look);
    }
}

Image payMarker(const Title& title, const PaytableLook& look, Color light) {
    // The size and the corner radius must stay the same as those of the strips in drawBlock, or
    // the marker would not cover them exactly.
    const Size size = stripSize(title, look);
    // Clear on the left, so that the count stays legible however many markers pile up on it.
    const Paint face =
        Paint::horizontal({{0.25, light.faded(0)}, {0.45, light.faded(0.6)}, {1, light.faded(0.75)}});
    return plate(
        size,
        {.face = face, .rim = light.lighter(0.6), .rimWidth = 1.5, .radius = size.height / 3, .sunken = 0});
}

void drawSymbols(Image& page, const Title& title, const std::vector<std::string>& keys, Box box) {
    const double gaps = static_cast<double>(keys.size()) - 1;
    const double side = symbolSide(title, keys.size(), box);
    // A single symbol has no gaps, so this avoids a division by zero. Three symbols of side 100 in
    // a box 240 wide get a pitch of (240 - 100) / 2 = 70.
    const double pitch = gaps > 0 ? std::min(side, (box.width - side) / gaps) : 0;
    // Symbols that overlap also step downwards, as far as there is room.
    const Point step{pitch, gaps > 0 && pitch < side ? std::min(side / 2, (box.height - side) / gaps) : 0};
    // Starts half of the whole run before the centre, so the row is centred in both directions.
    Point at = box.centre() - step * (gaps / 2);
    for (const std::string& key : keys) {
        page.draw(title.cutOut(key).fitted({side, side}), at);
        at = at + step;
    }
}

}  // namespace quenzy::baker
