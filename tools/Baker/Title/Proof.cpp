/*
 * Puts four stage-sized pages on one sheet: the game and the paytable above, the rules and all
 * symbols below. The paytable page reads its rows from payBlocks, as the drawing of the paytable
 * does, so values and strips can be compared. A picture role that the title lacks yields an empty
 * image instead of a failed lookup.
 */
#include "Baker/Title/Proof.hpp"

#include "Baker/Title/Paytable.hpp"

namespace quenzy::baker {

namespace {

/// Where the control panel and its two meters cover the game page.
constexpr std::array<Box, 3> COVERED{{{0, 517, 800, 83}, {4, 135, 44, 382}, {752, 135, 44, 382}}};

Image byRole(const Title& title, std::string_view role) {
    const MediaGroup& graphics = title.symbols().gameGraphics;
    return graphics.contains(role) ? title.drawn(graphics.image(role)) : Image();
}

Image gamePage(const Title& title) {
    const SymbolSet& set = title.symbols();
    const int reels = set.geometry.numberOfReels;
    // The magenta ground shows wherever the layers leave a hole.
    Image page(STAGE, 0xFF00FF);
    // Fills every reel but the last, column by column, and starts over when the symbols run out.
    // They go down before the background, so they show only through its clear parts.
    for (int cell = 0; cell < (reels - 1) * VISIBLE_ROWS; ++cell) {
        const SymbolEntry& symbol = set.symbols[cell % set.symbols.size()];
        page.draw(title.drawn(symbol.image),
                  title.cellBox(cell / VISIBLE_ROWS + 1, cell % VISIBLE_ROWS + 1).centre());
    }
    // The last reel gets a single filler, centred in its window.
    page.draw(title.drawn(set.fillers.front().front()), title.windows().back().centre());
    page.paste(byRole(title, "background"));
    for (const int left : set.geometry.slotX) {
        page.paste(byRole(title, "slot"), {left, set.geometry.slotY});
    }
    page.paste(byRole(title, "frame"), title.cellBox(1, 1).topLeft());
    page.paste(byRole(title, "frameScatter"), title.cellBox(3, 2).topLeft());
    for (const Box box : COVERED) {
        page.fill(box, STEEL.faded(0.9));
    }
    return page;
}

/// With the values of a line bet of 100, in a stand-in font, and the marker on every block's last row.
Image paytablePage(const Title& title) {
    const WintableStyle& style = title.rules().wintableDefinition->style();
    const Lettering figures{.font = Typeface::SansBold,
                            .size = 1.0 * style.fontSize,
                            .face = style.color.red << 16 | style.color.green << 8 | style.color.blue,
                            .align = Align::Right};
    // Values that stand on y are raised by 0.58 of the font size, 11.6 for a font of 20.
    const Point lift{0, style.valuesStandOnY ? 0.58 * style.fontSize : 0};
    Image page = Image(STAGE).paste(byRole(title, "winTable"));
    for (const PayBlock& block : payBlocks(title)) {
        const Point marker = block.rows.back().value + Point{style.markerOffset.x, style.markerOffset.y};
        // The anchor puts the middle of the marker's right edge on the point, the same spot that
        // the strips are laid out from.
        page.draw(byRole(title, "marker"), marker, {.anchor = {1, 0.5}});
        for (const PayBlock::Row& row : block.rows) {
            write(page, fmt::format("{}", row.betMulti * 100), row.value - lift, figures);
        }
    }
    return page;
}

Image symbolPage(const Title& title) {
    Image page(STAGE, 0x303030);
    const Size pitch{title.cellSize().width + 12, title.cellSize().height + 12};
    // The pitch includes the gap, so the last column still ends within the page: cells 100 wide on
    // a stage of 800 give 7 columns.
    const int columns = static_cast<int>(STAGE.width / pitch.width);
    for (const SymbolEntry& symbol : title.symbols().symbols) {
        // Symbol numbers start at 1: with 7 columns, number 9 stands second in the second row.
        const auto [row, column] = std::div(symbol.num - 1, columns);
        page.paste(title.drawn(symbol.image), {12 + column * pitch.width, 12 + row * pitch.height});
    }
    return page;
}

}  // namespace

Image proofOf(const Title& title) {
    Image sheet(2 * STAGE.width, 2 * STAGE.height);
    sheet.paste(gamePage(title)).paste(paytablePage(title), {STAGE.width, 0});
    return sheet.paste(byRole(title, "gameRules"), {0, STAGE.height})
        .paste(symbolPage(title), {STAGE.width, STAGE.height});
}

}  // namespace quenzy::baker
