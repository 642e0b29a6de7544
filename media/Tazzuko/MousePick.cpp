#include <array>

#include <fmt/format.h>

#include "Tazzuko/Fiesta.hpp"

namespace quenzy::baker::fiesta {

namespace {

struct FruitPlace {
    std::string_view motif;
    /// The reel symbol whose picture the game shows where the mouse uncovers this fruit.
    std::string_view symbol;
    std::string_view missRole;
    int games;
    /// The left edge of its counter, where the game sets the mice that it has found.
    double counterX;
};

constexpr std::array<FruitPlace, 5> FRUITS{{
    {"cactus", "cactus", "bonusGame.missCactus", 10, 40},
    {"ear-of-corn", "corn", "bonusGame.missCorn", 15, 190},
    {"hot-pepper", "paprika", "bonusGame.missPaprika", 20, 335},
    {"maracas", "maracas", "bonusGame.missMaracas", 25, 485},
    {"sun-with-face", "sun", "bonusGame.missSun", 30, 630},
}};

constexpr std::array<double, 5> CELL_X{45, 190, 334, 478, 622};
constexpr std::array<double, 3> CELL_Y{105, 238, 372};
constexpr double CELL = 134;
constexpr Box GRID{CELL_X.front(), CELL_Y.front(), CELL_X.back() + CELL - CELL_X.front(),
                   CELL_Y.back() + CELL - CELL_Y.front()};
/// How far the adobe under the grid reaches beyond the cells, and the gold round each column.
constexpr double GRID_MARGIN = 6;
constexpr double COLUMN_RIM = 4;
/// The cream of the tile that shows round a blanket.
constexpr double BLANKET_INSET = 6;
constexpr Size COUNTER{130, 44};
constexpr double COUNTER_Y = 70;
/// The counters' panels end just above the cells.
constexpr double PANEL_TOP = 20;
constexpr double PANEL_HEIGHT = 76;
constexpr Size RUNNER{210, 127};

constexpr Plate CREAM_PLATE{.face = Paint::vertical({{0, 0xFFF8E4}, {1, 0xF6D8A0}}),
                            .rim = GOLD,
                            .rimWidth = 3,
                            .radius = 14,
                            .sunken = 0.15};
constexpr Plate NIGHT_PLATE{.face = Paint::vertical({{0, 0x3A0A2A}, {1, 0x1A0414}}),
                            .rim = GOLD,
                            .rimWidth = 3.5,
                            .radius = 18,
                            .sunken = 0.6};

/// Where the mice of a counter sit, in the counter's own picture.
Point slotAt(int slot) {
    return {22 + 43.0 * slot, COUNTER.height / 2};
}

/// What covers a cell until the mouse has run past it: a woven blanket with a question on it.
Image blanket(unsigned seed) {
    constexpr std::array<Color, 4> STRIPES{0xF0287A, 0xFFD020, 0x20B0A0, 0xE8602A};
    constexpr double SIZE = CELL - 2 * BLANKET_INSET;
    constexpr double RADIUS = 11;
    Image cloth(SIZE, SIZE, Paint::vertical({{0, 0x8A2A1C}, {1, 0x5A1410}}));
    for (int stripe = 0; stripe < 7; ++stripe) {
        const auto color = STRIPES.at((static_cast<std::size_t>(stripe) + seed) % STRIPES.size());
        cloth.fill(Box{0, 9 + 16.5 * stripe, SIZE, 5.5}, color);
    }
    cloth.clip(Path::rounded(cloth.box().inset(2), RADIUS));
    cloth.paste(border(cloth.size(), RADIUS, 3.5));
    // The title's own face has spurs inside its strokes that read as a broken glyph at this size; the
    // question stands in a rounder face on a glazed medallion instead.
    const Image medallion =
        plate({68, 68}, {.face = TURQUOISE_GLAZE, .rimWidth = 3.5, .radius = 34, .gloss = 0.35});
    cloth.draw(medallion.shadowed({2, {0, 2}, EARTH.faded(0.6)}), cloth.centre());
    Lettering question = logo(50);
    question.font = Typeface::Titan;
    write(cloth, "?", cloth.centre() + Point{0, 1}, question);
    return cloth.shadowed({3, {0, 3}, EARTH.faded(0.55)});
}

/// The cells as the game page shows its reels: a column of cream tiles per reel, framed in gold on adobe.
/// Each tile is the reel pictures' own ground, so an uncovered fruit sits exactly where its blanket lay.
void grid(Image& page, const Title& title) {
    const Path body = Path::rounded(GRID.inset(-GRID_MARGIN), COLUMN_RIM + GRID_MARGIN);
    page.draw(Image::of(body, ADOBE).shadowed({5, {0, 0}, BLACK.faded(0.7)}), GRID.centre());
    const Size column{CELL + 2 * COLUMN_RIM, GRID.height + 2 * COLUMN_RIM};
    const Image rim = border(column, COLUMN_RIM, COLUMN_RIM).shadowed({1.2, {0, 0.5}, BLACK.faded(0.8)});
    unsigned seed = 0;
    for (const double x : CELL_X) {
        page.draw(rim, {x + CELL / 2, GRID.centre().y});
        for (const double y : CELL_Y) {
            page.paste(title.emptyCell(), {x, y});
        }
    }
    for (const double y : CELL_Y) {
        for (const double x : CELL_X) {
            page.draw(blanket(seed++), {x + CELL / 2, y + CELL / 2});
        }
    }
}

Image counterPanel(const FruitPlace& fruit) {
    Image panel = plate({140, PANEL_HEIGHT}, CREAM_PLATE);
    panel.draw(motifFigure(fruit.motif, 26).shadowed({1, {0, 1}}), {20, 17});
    write(panel, fmt::format("{} GAMES", fruit.games), {84, 17},
          {.font = Typeface::Rye, .size = 16, .face = 0xB8201C, .maxWidth = 92});
    for (int slot = 0; slot < 3; ++slot) {
        const Point at = slotAt(slot) + Point{5, COUNTER_Y - PANEL_TOP - COUNTER.height / 2};
        panel.fill(Path::circle(at, 17), Color{0x5A2408, 0.35});
        panel.stroke(Path::circle(at, 17), Color{0x8A4010, 0.6}, 1.5);
    }
    return panel;
}

Image background(const Title& title) {
    Image page = fiestaBackdrop();
    page.fill(Box{0, 0, 800, 600}, Color{0x2A0418, 0.35});
    for (const FruitPlace& fruit : FRUITS) {
        page.paste(counterPanel(fruit), {fruit.counterX - 5, PANEL_TOP});
    }
    grid(page, title);
    page.draw(plate({760, 74}, NIGHT_PLATE), {400, 555});
    write(page, "Tap a blanket: the mouse runs for the cheese and uncovers a fruit.", {400, 540},
          caption(18).within(720));
    write(page, "The first fruit found three times wins its feature games!", {400, 568},
          caption(18, 0xFFE070).within(720));
    return page;
}

/// The finds of one fruit: so many mice, lit, of three.
Image counter(int found) {
    Image strip(COUNTER);
    const Image mouse = motifFigure("mouse-face", 36).shadowed({1.5, {0, 1.5}});
    for (int slot = 0; slot < 3; ++slot) {
        if (slot < found) {
            strip.draw(mouse.glowing(3, 0xFFE070), slotAt(slot));
        }
    }
    return strip;
}

/// The mouse in full flight to the left, legs a blur, dust behind it.
Image runner(const Beat& beat) {
    Image frame(RUNNER);
    const double phase = beat.phase();
    const double bob = 5 * std::abs(wave(phase));
    for (int puff = 0; puff < 3; ++puff) {
        const double drift = std::fmod(phase + puff / 3.0, 1);
        glow(frame, {150 + 50 * drift, 104 - 6 * drift}, 10 + 14 * drift, Color{0xF0D8A8, 0.7 * (1 - drift)});
    }
    for (int line = 0; line < 3; ++line) {
        frame.fill(Box{150 + 10.0 * line, 46 + 16.0 * line, 44 - 8.0 * line, 3}, WHITE.faded(0.55));
    }
    const Image mouse = motifFigure("mouse", 150).shadowed({2, {0, 3}, BLACK.faded(0.4)});
    frame.draw(mouse, {100, 62 - bob},
               {.stretch = {1 + 0.05 * wave(phase), 1 - 0.05 * wave(phase)}, .rotation = -4 * wave(phase)});
    return frame;
}

/// A fruit that nobody uncovered: its reel picture on its tile, left in the shade.
Image missCell(const Title& title, const FruitPlace& fruit) {
    Image cell = title.art(fruit.symbol).still(title.emptyCell());
    cell = cell.toned({.saturation = 0.35, .brightness = 0.82, .contrast = 0.85});
    return cell.fill(EARTH.faded(0.3));
}

/// The game writes the number of games in the box, with its top-left corner at (260, 158) here.
Image award(std::string_view heading, std::string_view footing) {
    Image card(560, 300);
    glow(card, card.box(), Color{0x1A0414, 0.9});
    rays(card, {280, 150}, {Color{0xFFD060, 0.7}, 22, 200});
    card.draw(plate({500, 230}, NIGHT_PLATE).shadowed({4, {0, 4}}), {280, 160});
    bunting(card, 40, 520, 52, 14);
    write(card, heading, {280, 106}, logo(44).within(440));
    card.draw(plate({150, 82}, CREAM_PLATE), {300, 188});
    write(card, footing, {280, 254}, logo(32).within(440));
    card.draw(motifFigure("cheese-wedge", 64).shadowed(), {132, 188});
    card.draw(motifFigure("mouse-face", 70).shadowed(), {440, 186});
    return card;
}

Image cheese() {
    return motifFigure("cheese-wedge", 60).glowing(4, 0xFFE070).shadowed();
}

Image cactusWin() {
    Image picture(200, 200);
    rays(picture, picture.centre(), {Color{0xFFF0A0, 0.8}, 16, 100});
    return picture.draw(motifFigure("cactus", 150).shadowed(), picture.centre());
}

/// The game writes the games and the win, in black, on the two plates, centred on x 140 and 650.
Image featureBanner() {
    Image band(800, 92);
    band.fill(Paint::vertical({{0, 0x6A1A4A}, {1, 0xB8302A}}));
    bunting(band, 0, 800, 0, 10);
    for (const double x : {140, 650}) {
        band.draw(plate({262, 74}, CREAM_PLATE).shadowed(), {x, 45});
    }
    band.draw(motifFigure("sun-with-face", 78).shadowed(), {395, 46});
    band.draw(motifFigure("maracas", 44).shadowed(), {320, 52}, {.rotation = -18});
    band.draw(motifFigure("maracas", 44).shadowed(), {470, 52}, {.stretch = {-1, 1}, .rotation = 18});
    return band.draw(Image(800, 3, GOLD), {400, 90});
}

/// The game centres it on (400, 280) and writes the total 78 below that, on the well.
Image totalWin() {
    Image card(620, 400);
    glow(card, card.box(), Color{0x1A0414, 0.9});
    rays(card, {310, 200}, {Color{0xFFD060, 0.8}, 24, 240});
    card.draw(plate({560, 290}, NIGHT_PLATE).shadowed({4, {0, 4}}), {310, 225});
    card.draw(motifFigure("sun-with-face", 130).shadowed(), {310, 76});
    write(card, "TOTAL WIN", {310, 190}, logo(64).within(500));
    card.draw(plate({380, 86}, {.face = WELL, .rimWidth = 2.5, .radius = 34}), {310, 278});
    card.draw(motifFigure("cactus", 100).shadowed(), {64, 306});
    card.draw(motifFigure("hot-pepper", 84).shadowed(), {558, 310}, {.rotation = 20});
    return card;
}

}  // namespace

void describeMousePick(const Title& title) {
    title.picture("bonusGame.backBonusGame", [=] { return background(title); });
    title.picture("bonusGame.cheeseBonusGame", cheese);
    title.animation("bonusGame.mouseAnimation", runner);
    for (int found = 1; found <= 3; ++found) {
        title.picture(fmt::format("bonusGame.mouse{}", found), [=] { return counter(found); });
    }
    for (const FruitPlace& fruit : FRUITS) {
        title.picture(std::string(fruit.missRole), [=] { return missCell(title, fruit); });
    }
    title.picture("bonusGame.wonFeatureGames", [] { return award("YOU HAVE WON", "FEATURE GAMES"); });
    title.picture("bonusGame.respin", [] { return award("THE MOUSE FOUND", "MORE FEATURE GAMES"); });
    title.picture("bonusGame.bonusWinCactus", cactusWin);
}

void describeFeatureGames(const Title& title) {
    title.picture("featureGame.featureBanner", featureBanner);
    title.picture("featureGame.totalWin", totalWin);
}

}  // namespace quenzy::baker::fiesta
