/*
 * Lays out the rule cards and the winline diagrams, both through one grid helper that calls back
 * with each box in turn. A card's text is shrunk until it fits beside its illustration. Words that
 * cannot fit, or that hold ungrouped numbers, end the drawing with an exception, and the cards
 * before them are then already on the page.
 */
#include "Baker/Title/RulesPage.hpp"

#include <regex>
#include <stdexcept>

#include "Baker/Title/Paytable.hpp"

namespace quenzy::baker {

namespace {

constexpr double GAP = 8;
constexpr double SMALLEST_LEGIBLE = 13;

/// Calls `place` with each index and its box, row by row. A short last row is stretched or centred.
void layOutGrid(Box area, int count, int columns, bool stretch, const std::function<void(int, Box)>& place) {
    // Rounds up, so 7 cards in 2 columns take 4 rows.
    const int rows = (count + columns - 1) / columns;
    // The area grows by half a gap and each box gives half a gap back, so the outer boxes end
    // flush with the area and neighbours stand a full gap apart.
    const Box roomy = area.inset(-GAP / 2);
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        const Size size{roomy.width / (stretch ? inRow : columns), roomy.height / rows};
        // Offsets count from the middle of the row: three boxes sit at -1, 0 and 1 widths, two at
        // -0.5 and 0.5. This centres a short row whether it is stretched or not.
        const Point centre{roomy.centre().x + size.width * (index % columns - (inRow - 1) / 2.0),
                           roomy.y + size.height * (row + 0.5)};
        const Box box = Box::around(centre, size).inset(GAP / 2);
        place(index, {std::round(box.x), std::round(box.y), std::round(box.width), std::round(box.height)});
    }
}

Lettering fittedWords(const std::string& words, const Lettering& style, Size room) {
    // Tries one unit less each time and takes the first size whose wrapped text is low enough:
    // from 16 that means 16, 15, 14 and 13. A style that starts below the limit fails at once.
    for (int shrink = 0; style.size - shrink >= SMALLEST_LEGIBLE; ++shrink) {
        const Lettering smaller = style.sized(style.size - shrink).wrapped(room.width, Align::Left);
        if (textPath(words, smaller).bounds().height <= room.height) {
            return smaller;
        }
    }
    throw std::runtime_error("too long for its card: " + words);
}

/// The shop and the finder write big numbers in groups of three, and so do the cards.
void requireGroupedNumbers(const std::string& words) {
    // Four digits in a row are enough to fail: "1000" is refused, "999" and "1,000" pass.
    const std::regex ungrouped{R"(\d{4,})"};
    if (std::regex_search(words, ungrouped)) {
        throw std::runtime_error("write the thousands apart, as in 1,000: " + words);
    }
}

void drawCard(Image& page, const Title& title, Box card, const Rule& rule, const RulesLook& look) {
    requireGroupedNumbers(rule.words);
    page.draw(plate(card.size(), look.panel).shadowed({2.5, {0, 2}}), card.centre());
    const Box inner = card.inset(12, 9);
    // Symbols win over the picture, which is not even looked at when there are some.
    const bool isIllustrated = !rule.symbols.empty() || !rule.picture->empty();
    // Without an illustration this box has no width, and the text moves over to the card's left
    // side. Otherwise it takes at most a quarter of the card: 100 of 400.
    const Box aside{inner.x - 3, inner.y, isIllustrated ? std::min(inner.height, card.width / 4) : 0,
                    inner.height};
    if (!rule.symbols.empty()) {
        drawSymbols(page, title, rule.symbols, aside);
    } else if (isIllustrated) {
        page.draw(rule.picture->fitted(aside.size()), aside.centre());
    }
    const double left = aside.right() + 6;
    const double headingHeight = look.heading.size * 1.25;
    const Size room{inner.right() - left, inner.height - headingHeight};
    write(page, rule.heading, {left, inner.y + look.heading.size / 2 + 1},
          look.heading.wrapped(STAGE.width, Align::Left).within(room.width));
    const Lettering words = fittedWords(rule.words, look.words, room);
    // Subtracting the top of the text's own outline puts the first line just under the heading,
    // whatever size the words were shrunk to.
    write(page, rule.words, {left, inner.y + headingHeight + 1 - textPath(rule.words, words).bounds().y},
          words);
}

void drawDiagram(Image& page, const Winline& line, int reels, Box grid, const RulesLook& look) {
    const Size cell{grid.width / reels, grid.height / VISIBLE_ROWS};
    Path trace;
    for (int reel = 1; reel <= reels; ++reel) {
        for (int row = 1; row <= VISIBLE_ROWS; ++row) {
            const Box box = Box::around(
                grid.topLeft() + Point{(reel - 0.5) * cell.width, (row - 0.5) * cell.height}, cell);
            page.fill(Path::rounded(box.inset(0.7), cell.width / 6),
                      row == line.row(reel) ? look.litCell : look.cell);
            // Collects one point per reel, from left to right, so the trace is complete only after
            // the loops. Stroking it afterwards keeps it above all the cells.
            if (row == line.row(reel)) {
                trace.lineTo(box.centre());
            }
        }
    }
    const double width = std::max(2.0, cell.height / 7);
    // The wider dark stroke goes first and leaves an edge of 0.6 on either side of the coloured
    // one.
    page.stroke(trace, look.line.darker(0.6).faded(0.6), width + 1.2).stroke(trace, look.line, width);
}

Image playingCard(std::string_view suit, const Paint& ink) {
    Image card = plate({62, 86}, {.face = PEARL, .rimWidth = 2, .radius = 8, .sunken = 0});
    write(card, "A", {14, 15}, {.size = 19, .face = ink});
    card.draw(Image::of(Path::svg(suit), ink).beveled(), {32, 50});
    return card.shadowed({2, {0, 1}});
}

Image redAndBlack() {
    const Image spade = playingCard("M0 -20C-26 2 -18 18 -3 10L-7 20H7L3 10C18 18 26 2 0 -20Z", STEEL);
    const Image heart = playingCard("M0 18C-34 -8 -10 -28 0 -10C10 -28 34 -8 0 18Z", RED);
    // Trimming drops the empty margin, so that fitting the picture to a card scales the playing
    // cards themselves.
    return Image(140, 120)
        .draw(spade, {52, 58}, {.rotation = -14})
        .draw(heart, {90, 62}, {.rotation = 12})
        .trimmed();
}

}  // namespace

Rule doubleUpRule() {
    return {.heading = "DOUBLE UP",
            .words = "Collect a win, or risk it: guess red or black and it is doubled, miss and it is lost.",
            .picture = redAndBlack};
}

void drawRules(Image& page, const Title& title, Box area, const std::vector<Rule>& rules,
               const RulesLook& look, int columns) {
    layOutGrid(area, static_cast<int>(rules.size()), columns, true,
               [&](int index, Box card) { drawCard(page, title, card, rules[index], look); });
}

void drawLines(Image& page, const Title& title, Box area, const RulesLook& look, int columns) {
    page.draw(plate(area.size(), look.panel).shadowed({2.5, {0, 2}}), area.centre());
    const int reels = title.symbols().geometry.numberOfReels;
    layOutGrid(area.inset(14, 11), title.rules().betting.winlines, columns, false, [&](int index, Box box) {
        const double label = look.number.size + 2;
        const double room = box.width * 0.92;
        // The height is limited by the room under the number and by square cells across the full
        // width. The next line then lets cells be up to 1.35 times as wide as high: 5 reels and 3
        // rows, 30 high in a room of 100, become 67.5 wide.
        const double height = std::min(box.height - label, room / reels * VISIBLE_ROWS);
        const double width = std::min(room, height / VISIBLE_ROWS * reels * 1.35);
        // Moved down by half the label, so that number and grid are centred in the box together.
        const Box grid = Box::around(box.centre() + Point{0, label / 2}, {width, height});
        write(page, std::to_string(index + 1), {grid.centre().x, grid.y - label / 2}, look.number);
        // Winlines are numbered from 1, the grid's boxes from 0.
        drawDiagram(page, title.rules().winlineLayout->getWinline(index + 1), reels, grid, look);
    });
}

}  // namespace quenzy::baker
