// Bravlet: a streamlined machine of chrome and green felt, with three wide black drums.

#include "Baker/Title/Fruit.hpp"
#include "Baker/Title/Tile.hpp"
#include "Baker/TitleKit.hpp"
#include "Bravlet/Chromework.hpp"
#include "Bravlet/Lines.hpp"
#include "Rules/TitleKey.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Titles/Bravlet/Data/BravletLinePlaces.hpp"

namespace quenzy::baker {

namespace {

using namespace chromework;

// Dark at both edges and lighter in the middle, so that a flat rectangle looks like a turned drum.
// The reels, the paytable rows and the drum on the lobby tile share this paint.
constexpr Paint DRUM = Paint::horizontal({{0, 0x060A12}, {0.5, 0x1C2838}, {1, 0x060A12}});
constexpr Plate PANEL{.face = BLACK_GLASS, .rim = POLISHED, .rimWidth = 4, .radius = 8, .gloss = 0.06};
constexpr Lettering LEGEND{
    .font = Typeface::Oxanium, .size = 18, .face = 0xE8FFF4, .shadow = Shadow{1, {0, 1}}, .tracking = 2};

// The reels.

/// A light edge lifts even the plum off the black drum.
Once piped(std::function<Image()> draw) {
    // The figure is drawn when the returned closure runs, not here. The outline comes before the
    // shadow, so the shadow follows the outlined shape.
    return [draw = std::move(draw)] { return draw().outlined(1.6, PEARL).shadowed({2, {0, 2}, BLACK}); };
}

/// A pool of light with streaks to both sides, which fills the wide cell.
Once streaked(Color color) {
    return [=] {
        Image light(176, 108);
        glow(light, light.box(), color.faded(0.6));
        // Both ends fade to nothing, so a streak has no hard edge where its box stops.
        const Paint streak =
            Paint::horizontal({{0, color.faded(0)}, {0.3, color}, {0.7, color}, {1, color.faded(0)}});
        // The rungs lie 7 above, 4 below and 15 below the centre. Only the middle one spans the
        // full width of 176.
        for (const int rung : {-1, 0, 1}) {
            light.fill(Box::around(light.centre() + Point{0, 4 + 11 * rung}, {rung == 0 ? 176 : 150, 3}),
                       streak);
        }
        return light;
    };
}

// The closure copies the paint behind the `feathers` reference, so it does not depend on the
// caller's argument. The wings are 170 wide, which leaves 3 on each side for their outline, and
// the rays end at half the picture's height.
Once winged(Color color, const Paint& feathers) {
    return [=] {
        Image light(176, 108);
        glow(light, light.box(), color);
        rays(light, light.centre(), {.color = color.lighter(0.6).faded(0.8), .count = 16, .radius = 54});
        return light.draw(wings({170, 39}, feathers), light.centre() + Point{0, 2});
    };
}

// The keys are the names by which the pages and the lobby tile ask `title.art` for a figure, so
// renaming one means changing those calls too.
std::map<std::string, SymbolArt> symbols() {
    const auto plain = [](Image (*draw)(double), double size, Color light) {
        return SymbolArt{.figure = piped([=] { return draw(size); }), .back = streaked(light)};
    };
    const Paint sapphire = Paint::vertical({{0, 0x5AD0FF}, {0.4, 0x1470F0}, {1, 0x0A2496}});
    return {
        {"cherry", plain(fruit::cherries, 94, 0xFF3048)},
        {"lemon", plain(fruit::lemon, 96, 0xD8E020)},
        {"orange", plain(fruit::orange, 92, 0xFF7A14)},
        {"plum", plain(fruit::plum, 94, 0xC04AFF)},
        {"bell", plain(fruit::bell, 94, 0x20D8C8)},
        {"grape", plain(fruit::grapes, 96, 0x4A8CFF)},
        {"melon", plain(fruit::melon, 106, 0x3CE040)},
        {"seven",
         {.figure = piped([=] { return fruit::seven(98, sapphire); }), .back = winged(0x2A8CFF, MIRROR)}},
        {"star", {.figure = piped([] { return fruit::star(100); }), .back = winged(0xFF4A1E, GOLD)}},
    };
}

// The game page.

void drawRail(Image& page, double y, double height) {
    // The pipe is 40 wider than the stage, so its round ends lie beyond both edges and only the
    // straight part shows. `y` is its centre line.
    page.draw(tube({STAGE.width + 40, height}).shadowed(), {STAGE.width / 2, y});
}

/// The chrome front that holds the reels, with a fluted post between each two.
void drawFront(Image& page, const Title& title) {
    // Negative insets grow the box: the front reaches 17 beyond the reels at the sides and 19
    // above and below.
    const Box front = title.reelArea().inset(-17, -19);
    // The tube goes on before the plate, which then covers its inner half, so the light seems to
    // come from behind the chrome.
    neon(page, Path::rounded(front.inset(-1), 22), MINT, 4);
    page.draw(plate(front.size(), {.face = POLISHED.reversed(), .rim = POLISHED, .rimWidth = 5, .radius = 21})
                  .outlined(1, SEAM),
              front.centre());
    const std::vector<Box> windows = title.windows();
    // Starting at 1 gives one post fewer than there are windows, and none for a single window or
    // an empty list.
    for (std::size_t reel = 1; reel < windows.size(); ++reel) {
        const double x = (windows[reel - 1].right() + windows[reel].x) / 2;
        page.draw(fluting({27, windows[reel].height - 6}, 3).outlined(0.8, SEAM), {x, front.centre().y});
        // The front stands 19 proud of the reels, so a screw 13 in from its edge is centred 6
        // clear of them.
        screw(page, {x, front.y + 13});
        screw(page, {x, front.bottom() - 13});
    }
    mountReels(page, title, {.body = {}, .rim = POLISHED, .rimWidth = 5});
    for (const Box window : windows) {
        shadeDrum(page, window, BLACK.faded(0.85), 0.1);
    }
}

/// The radiator grille under the reels, with a plaque on it.
void drawGrille(Image& page, double top, std::string_view words) {
    // The dark band shows through between the pipes, which are 6 high and 8 apart. From a top of
    // 498, the first pipe covers 498 to 504 and the next starts at 506.
    page.fill(Box{0, top, STAGE.width, STAGE.height - top}, SEAM);
    for (double y = top + 3; y < STAGE.height; y += 8) {
        drawRail(page, y, 6);
    }
    // The radius is half the height, which leaves 390 of straight edge between the round ends; the
    // limit of 380 keeps the words inside that.
    Image plaque = plate({420, 30}, {.face = BLACK_GLASS, .rim = CHROME, .radius = 15});
    write(plaque, words, plaque.centre(), LEGEND.sized(15).faced(MINT).within(380));
    page.draw(plaque.outlined(1, SEAM).shadowed(), {STAGE.width / 2, top + 4});
}

// The order matters: the tracks run straight across the page, then the front hides their middle,
// and the lamps cover their ends last.
Image gamePage(const Title& title) {
    Image page = felt({0.5, 0.12});
    rays(page, {400, 120}, {.color = MINT.faded(0.3), .count = 44, .radius = 430, .blend = Blend::Screen});
    lines::drawTracks(page);
    drawFront(page, title);
    drawGrille(page, 498, "3 OF A KIND  •  5 LINES  •  1 STAKE");
    lines::drawLamps(page);
    for (const double x : {142.0, 658.0}) {
        page.draw(*title.art("star").figure, {x, 95}, {.scale = 0.32});
    }
    page.draw(crest("BRAVLET", {410, 104}, 640), {400, 60});
    sparkle(page, {268, 36}, 16, WHITE);
    sparkle(page, {560, 72}, 10, WHITE);
    sparkle(page, {84, 124}, 12, WHITE);
    return page;
}

// The paytable and the rules.

Image headedPage(std::string_view heading) {
    // Each rail is centred 4 inside the page but is 12 high, so its outer edge is cut off by the
    // page.
    Image page = felt({0.5, 0.35});
    drawRail(page, 4, 12);
    drawRail(page, STAGE.height - 4, 12);
    return page.draw(crest(heading, {380, 78}, 600), {400, 56});
}

/// What a marker covers: the window of one value, and room for its glow.
Box markerBox(const WintableStyle::MarkerBox& marker, Point value) {
    // The right edge is always 12 past the anchor, and the middle always 33 above it. With a value
    // at 300, 200 and a corner of -90, -55, the box starts at 210, 145 and measures 102 by 44: it
    // ends at 312 and its middle is at 167. The corner must lie more than 33 above the anchor, or
    // the height is not positive.
    constexpr double RIGHT_MARGIN = 12;
    constexpr double FIGURES_ABOVE_ANCHOR = 33;
    const Point corner{marker.corner.x, marker.corner.y};
    return {value.x + corner.x, value.y + corner.y, RIGHT_MARGIN - corner.x,
            -2 * (corner.y + FIGURES_ABOVE_ANCHOR)};
}

// Shared by the paytable row and the marker, so that the lit window covers the dark one exactly.
// The inset leaves room for the neon's glow.
Path valueWindow(Box marker) {
    return Path::rounded(marker.inset(3, 5), 8);
}

// The size depends on the corner alone, so any value point would do here.
Image marker(const WintableStyle::MarkerBox& place) {
    Image image(markerBox(place, {}).size());
    const Path window = valueWindow(image.box());
    image.fill(window, Paint::vertical({{0, 0xF0303A}, {1, 0x7A0414}}));
    neon(image, window, 0xFFB81E, 2);
    return image;
}

// Needs a block with at least one row and one key, as it takes the first of both. It draws the
// window for the value but not the figures.
void drawPayRow(Image& page, const Title& title, const PayBlock& block) {
    const Point value = block.rows.front().value;
    const auto& markers = title.rules().wintableDefinition->style().markerBoxes;
    // Takes the first marker whose limit reaches the value: with limits of 400 and 800, a value at
    // 300 gets the first and one at 650 the second. So the limits must rise, and the last must
    // reach the rightmost value, because the result is dereferenced at once.
    const Box lit = markerBox(
        *std::ranges::find_if(markers, [&](const auto& one) { return value.x <= one.upToX; }), value);
    // The right column runs on to the page's margin, under a screw.
    const bool isOnTheRight = value.x > STAGE.width / 2;
    const Box row{lit.x - 152, lit.y - 2, 152 + lit.width + (isOnTheRight ? 28 : 4), lit.height + 4};
    page.draw(plate(row.size(), {.face = DRUM, .rim = CHROME, .radius = 14}).shadowed(), row.centre());
    page.fill(valueWindow(lit), Paint::vertical({{0, 0x02200F}, {1, 0x0A6034}}))
        .stroke(valueWindow(lit), CHROME, 1.5);
    if (isOnTheRight) {
        screw(page, row.at(1, 0.5) - Point{16, 0});
    }

    // The three symbols always span 146, from 6 inside the row to where the marker box begins. At
    // a side of 64 the pitch is 41, so they overlap by 23; the middle one is drawn last and lies
    // on top.
    const double side = std::min(row.height - 16, 64.0);
    const Image symbol = title.art(block.keys.front()).figure->fitted({side, side});
    const double pitch = (146 - side) / 2;
    for (const int place : {-1, 1, 0}) {
        page.draw(symbol, {row.x + 79 + place * pitch, row.centre().y});
    }
}

Image paytablePage(const Title& title) {
    Image page = headedPage("PAYTABLE");
    for (const PayBlock& block : payBlocks(title)) {
        drawPayRow(page, title, block);
    }
    page.draw(plate({620, 66}, PANEL).shadowed(), {400, 540});
    write(page, "THREE OF A KIND ON A LINE", {400, 529}, LEGEND.sized(22).faced(MINT));
    write(page, "Values are credits per line at your current stake.", {400, 553},
          {.font = Typeface::SansBold, .size = 16});
    return page;
}

/// Three small drums that show a win on this line.
Image exampleWin(const Title& title, int line, std::string_view key) {
    constexpr double CELL = 44;
    Image card(3 * CELL + 12, 3 * CELL + 12);
    card.paste(plate(card.size(), PANEL));
    const Image symbol = title.art(key).figure->fitted({CELL, CELL});
    std::vector<Point> cells;
    // The three drums are finished before the neon and the symbols, so the line runs over the
    // drums and behind the figures.
    for (int reel = 1; reel <= 3; ++reel) {
        const double x = card.centre().x + (reel - 2) * CELL;
        card.fill(Path::rounded(Box::around({x, card.centre().y}, {CELL - 3, 3 * CELL - 2}), 4),
                  Paint::vertical({{0, 0x0A121C}, {0.5, 0x34465C}, {1, 0x0A121C}}));
        // Rows count from 1 at the top: row 1 lies one cell above the middle, row 2 on it and row
        // 3 one cell below.
        cells.emplace_back(
            x, card.centre().y + (title.rules().winlineLayout->getWinline(line).row(reel) - 2) * CELL);
    }
    // The neon runs 0.4 of a step past the outer cells. It is one straight stroke between the
    // ends, so a bent line would miss its middle cell.
    const Point overhang = (cells[2] - cells[1]) * 0.4;
    neon(card, Path::polyline({cells[0] - overhang, cells[2] + overhang}), lines::colorOf(line), 2.5);
    for (const Point cell : cells) {
        card.draw(symbol, cell, {.scale = 0.88});
    }
    return card.shadowed();
}

Image rulesPage(const Title& title) {
    Image page = headedPage("HOW TO PLAY");
    for (int line = 1; const char* key : {"seven", "cherry", "bell", "melon", "star"}) {
        const double x = 400 + (line - 3) * 155;
        page.draw(exampleWin(title, line, key), {x, 210}).draw(lines::lamp(line, true).shadowed(), {x, 125});
        ++line;
    }
    // The amounts in these words are typed by hand and not read from `title.rules()`, so they must
    // be changed along with the rules.
    const std::vector<Rule> rules{
        {.heading = "THREE OF A KIND",
         .words = "Three equal symbols on a line win. The wins of all lines are added up.",
         .picture = title.art("seven").figure},
        {.heading = "ONE STAKE",
         .words = "Your stake plays all five lines. BET raises it step by step; MAX BET sets it to 1,000.",
         .picture = title.art("bell").figure},
        {.heading = "TOP PRIZE",
         .words = "Three stars pay 200 times your stake. A win above 100,000 is collected at once.",
         .picture = title.art("star").figure},
        doubleUpRule(),
    };
    drawRules(page, title, {18, 298, 764, 280}, rules,
              {.panel = PANEL,
               .heading = LEGEND.sized(21).faced(MINT),
               .words = {.font = Typeface::SansBold, .size = 18, .leading = 1.22}});
    return page;
}

Image lobbyTile(const Title& title) {
    // `felt` paints a whole stage and the tile is its top left corner, so the lamp is placed in
    // fractions of the stage, not of the tile.
    Image scene = felt({0.3, 0.1}).cropped({0, 0, tile::SCENE.width, tile::SCENE.height});
    rays(scene, tile::NAME, {.color = MINT.faded(0.3), .count = 32, .radius = 260, .blend = Blend::Screen});
    scene.draw(crest("BRAVLET", {236, 66}, 330), tile::NAME - Point{0, 3});
    tile::slogan(scene, "CLASSIC THREE REELS", SEAM);
    Image drum = plate({106, 104}, {.face = DRUM, .rim = POLISHED, .rimWidth = 5});
    glow(drum, drum.centre(), 52, Color{0x20D8C8, 0.8}, Blend::Atop);
    scene.draw(drum.outlined(1, SEAM).shadowed(), tile::HERO - Point{2, 1});
    scene.draw(*title.art("bell").figure, tile::HERO - Point{3, 1}, {.scale = 0.86, .rotation = -10});
    scene.draw(*title.art("star").figure, {112, 96}, {.scale = 0.4, .rotation = 12});
    sparkle(scene, {22, 16}, 11, WHITE);
    return scene;
}

}  // namespace

// The closures hold their own copy of `title`, as the local one ends with this function. A page
// asks for its art when its closure runs, not when it is listed here.
void describe(Bakery& bakery) {
    const Title title(bakery, TitleKey::BRAVLET);
    title.page("background", [=] { return gamePage(title); });
    title.page("winTable", [=] { return paytablePage(title); });
    title.page("gameRules", [=] { return rulesPage(title); });
    title.reels(DRUM, symbols());
    tile::describe(
        bakery, TitleKey::BRAVLET, GameCoreFiles().splashScreen.splashBravlet,
        [=] { return lobbyTile(title); }, POLISHED);
    // Each beam runs from where the reels begin to under the lamp on the right.
    title.picture("winline1", [] { return lines::beam(660); });
    title.picture("winline2", [] { return lines::beam(760); });
    // `line++` runs when a closure is made, so each keeps its own number. The order of the places
    // is therefore the numbering of the lines.
    for (int line = 1; const BravletLinePlace& place : BRAVLET_LINE_PLACES) {
        title.picture(place.badge, [line = line++] { return lines::badge(line); });
    }
    for (const WintableStyle::MarkerBox& place : title.rules().wintableDefinition->style().markerBoxes) {
        title.picture(place.key, [=] { return marker(place); });
    }
}

}  // namespace quenzy::baker
