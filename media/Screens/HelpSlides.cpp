// The six help slides: each a small scene of the game with the hand that works it. The caption is the
// game's, written beneath the slide.

#include "Screens/Brand.hpp"
#include "Screens/Screens.hpp"

namespace quenzy::baker {
namespace {

/// Clear of the arrows at either side, the exit button and the logo above, and the caption below.
constexpr Size SLIDE{600, 420};
constexpr double FRAME = 5;
constexpr double CORNER = 22;
constexpr double HAND = 96;

Lettering label(double size) {
    return caption(size, WHITE).sized(size);
}

/// The hall, framed like a screen; `lamp` is where its light comes from.
Image screen(Point lamp) {
    Image image(SLIDE);
    const Box inside{FRAME, FRAME, SLIDE.width - 2 * FRAME, SLIDE.height - 2 * FRAME};
    Image hall = brand::hall(inside.size(), lamp);
    vignette(hall, 0.4);
    hall.clip(Path::rounded(hall.box(), CORNER - FRAME));
    image.paste(hall, {FRAME, FRAME});
    return image.paste(border(SLIDE, CORNER, FRAME));
}

/// Two heads and a shaft, in the gold of the house, from one point to the other.
void motionArrow(Image& image, Point from, Point to, bool bothWays = false) {
    const Point along = to - from;
    const double length = std::hypot(along.x, along.y);
    const double degrees = std::atan2(along.y, along.x) * 180 / std::numbers::pi;
    constexpr double HEAD = 22;
    Image arrow(length + 8, 2 * HEAD + 8);
    const double middle = arrow.height() / 2.0;
    const double start = bothWays ? HEAD + 4 : 4;
    arrow.fill(Box{start, middle - 6, length - start - HEAD + 4, 12}, GOLD);
    arrow.fill(
        Path::polygon(
            {{length + 4, middle}, {length - HEAD + 4, middle - HEAD}, {length - HEAD + 4, middle + HEAD}}),
        GOLD);
    if (bothWays) {
        arrow.fill(Path::polygon({{4, middle}, {HEAD + 4, middle - HEAD}, {HEAD + 4, middle + HEAD}}), GOLD);
    }
    image.draw(arrow.outlined(2, brand::INK).shadowed(), from + along * 0.5, {.rotation = degrees});
}

/// A ring where the finger touches.
void touchMark(Image& image, Point at) {
    glow(image, at, 46, {0xFFF2B8, 0.55}, Blend::Screen);
    image.stroke(Path::circle(at, 26), WHITE.faded(0.85), 4);
}

void hand(Image& image, std::string_view motif, Point fingertip, Point anchor, double rotation = 0) {
    image.draw(emoji(motif, HAND).shadowed({4, {3, 5}, BLACK.faded(0.5)}), fingertip,
               {.rotation = rotation, .anchor = anchor});
}

/// A lobby tile of one of the titles, in that tile's colours and lettering: its motif on the left, its name
/// in the room to the right of it.
Image tile(std::string_view name, const Paint& face, const Image& motif, const Lettering& lettering) {
    constexpr Size TILE{250, 84};
    constexpr double MOTIF = 60;
    constexpr double MOTIF_X = 42;
    constexpr double NAME_LEFT = MOTIF_X + MOTIF / 2 + 8;
    constexpr double NAME_RIGHT = TILE.width - 14;
    Image image = plate(TILE, {.face = face, .rimWidth = 3, .radius = 10, .gloss = 0.3});
    image.draw(motif.fitted({MOTIF, MOTIF}).shadowed(), {MOTIF_X, TILE.height / 2});
    write(image, name, {(NAME_LEFT + NAME_RIGHT) / 2, TILE.height / 2},
          lettering.within(NAME_RIGHT - NAME_LEFT));
    return image;
}

/// The top of the lobby's own list, in its order.
Image thumbnails() {
    Image image = screen({150, 120});
    const Image pharaoh = icon("pharoah", 60, GOLD).outlined(2, 0x0A1450);
    const Image inventor = icon("vitruvian-man", 60, GOLD).outlined(2, 0x3A2008);
    const std::array tiles{
        tile("TARNEKH", LAPIS, pharaoh, headline(Typeface::Caesar, 32, 0x0A1450)),
        tile("OSTREVIN", SEPIA, inventor, headline(Typeface::Cinzel, 30, 0x3A2008)),
        tile("CHEZZARO", RUBY, emoji("cherries", 60), headline(Typeface::Titan, 30, brand::INK)),
        tile("VELMORRA", AMETHYST, emoji("ghost", 60), headline(Typeface::Creepster, 32, VIOLET, GREEN))};
    for (int row = 0; row < 4; ++row) {
        image.draw(tiles.at(row).shadowed(), {400, 20 + 98 * row}, {.anchor = {0.5, 0}});
    }
    image.fill(Box{270, 380, 260, 35}, Paint::vertical({{0, CLEAR}, {1, BLACK.faded(0.7)}}));
    motionArrow(image, {140, 330}, {140, 90}, true);
    // On the tile's motif, so that every name stays legible.
    touchMark(image, {318, 244});
    hand(image, "backhand-index-pointing-up", {318, 244}, {0.38, 0.04});
    return image;
}

/// A three by three window of fruit.
Image reels(Size size) {
    Image image = plate(size, {.face = IVORY_DRUM, .rimWidth = 3, .radius = 8, .sunken = 0.7});
    const std::array fruit{"cherries", "lemon", "grapes", "bell",  "watermelon",
                           "cherries", "lemon", "bell",   "grapes"};
    const double cellWidth = size.width / 3;
    const double cellHeight = size.height / 3;
    for (int cell = 0; cell < 9; ++cell) {
        const Point at{cellWidth * (cell % 3 + 0.5), cellHeight * (cell / 3 + 0.5)};
        image.draw(emoji(fruit.at(cell), std::min(cellWidth, cellHeight) * 0.7), at);
    }
    for (int column = 1; column < 3; ++column) {
        image.fill(Box{cellWidth * column - 1.5, 4, 3, size.height - 8}, brand::INK.faded(0.25));
    }
    return image;
}

/// Rows of the paytable: a symbol and its prizes.
Image paytablePage(Size size, double symbolSize) {
    Image image = plate(size, {.face = NIGHT, .rimWidth = 3, .radius = 10});
    write(image, "PAYTABLE", {size.width / 2, symbolSize * 0.55},
          headline(Typeface::Titan, symbolSize * 0.6, brand::INK));
    const std::array<std::pair<const char*, const char*>, 3> rows{
        {{"cherries", "5  500"}, {"bell", "5  250"}, {"grapes", "5  100"}}};
    for (int row = 0; row < 3; ++row) {
        const double y = symbolSize * (1.7 + 1.15 * row);
        image.draw(emoji(rows.at(row).first, symbolSize), {size.width * 0.3, y});
        write(image, rows.at(row).second, {size.width * 0.66, y}, label(symbolSize * 0.5).faced(GOLD));
    }
    return image;
}

Image gamePages() {
    Image image = screen({300, 80});
    image.draw(reels({300, 180}).shadowed(), {230, 30}, {.anchor = {0.5, 0}});
    image.draw(paytablePage({300, 200}, 44).shadowed(), {230, 232}, {.anchor = {0.5, 0}});
    image.fill(Box{60, 214, 340, 3}, GOLD.faded(0.6));
    motionArrow(image, {470, 330}, {470, 80}, true);
    touchMark(image, {250, 150});
    hand(image, "backhand-index-pointing-up", {250, 150}, {0.38, 0.04});
    return image;
}

/// A meter of the game panel: a title above, a figure below.
Image meter(Size size, std::string_view title, std::string_view figure) {
    Image image = plate(size, {.face = WELL, .rimWidth = 2.5, .radius = 10, .sunken = 0.8});
    write(image, title, {size.width / 2, 24}, label(18).faced(brand::LILAC));
    write(image, figure, {size.width / 2, size.height - 36}, label(40).faced(GOLD));
    return image;
}

Image meters() {
    Image image = screen({300, 380});
    image.draw(reels({420, 210}).shadowed(), {300, 24}, {.anchor = {0.5, 0}});
    image.fill(Box{FRAME, 258, SLIDE.width - 2 * FRAME, 4}, GOLD);
    image.fill(Box{FRAME, 262, SLIDE.width - 2 * FRAME, 153}, STEEL);
    image.draw(meter({150, 120}, "LINES", "25"), {130, 338});
    image.draw(meter({150, 120}, "PER LINE", "5"), {300, 338});
    image.draw(button({130, 86}, "SPIN", {.face = GREEN}), {480, 338});
    touchMark(image, {130, 300});
    hand(image, "backhand-index-pointing-up", {130, 300}, {0.38, 0.04});
    return image;
}

/// A track with its red knob at `share` of the way along.
Image slider(double width, double share, std::string_view title, std::string_view figure) {
    Image image(width, 110);
    write(image, title, {90, 24}, label(22).faced(brand::LILAC));
    write(image, figure, {width - 40, 24}, label(28).faced(GOLD));
    image.fill(Path::rounded({20, 62, width - 40, 16}, 8), WELL);
    image.fill(Path::rounded({20, 62, (width - 40) * share, 16}, 8), GOLD);
    const Image knob = Image::of(Path::circle({}, 24), RUBY).beveled({.width = 5});
    return image.draw(knob.shadowed(), {20 + (width - 40) * share, 70});
}

Image knobs() {
    Image image = screen({300, 60});
    image.draw(plate({500, 320}, {.face = STEEL, .rimWidth = 3, .radius = 16}).shadowed(), {300, 200});
    image.draw(slider(440, 0.6, "WINLINES", "15"), {300, 120});
    image.draw(slider(440, 0.25, "LINE BET", "3"), {300, 260});
    constexpr Point KNOB{200, 275};
    motionArrow(image, {250, 340}, {500, 340}, true);
    touchMark(image, KNOB);
    hand(image, "backhand-index-pointing-up", KNOB, {0.38, 0.04});
    return image;
}

Image autoplay() {
    Image image = screen({300, 210});
    constexpr Point SPIN_CENTRE{300, 190};
    glow(image, SPIN_CENTRE, 190, {0x39BD1E, 0.45}, Blend::Screen);
    image.stroke(Path::arc(SPIN_CENTRE, 132, -90, 180), GOLD, 12);
    image.stroke(Path::arc(SPIN_CENTRE, 132, 180, 270), WHITE.faded(0.25), 12);
    image.draw(button({220, 150}, "SPIN", {.face = GREEN, .rimWidth = 5}), SPIN_CENTRE);
    write(image, "HOLD FOR AUTO", {300, 370}, label(30).faced(GOLD));
    image.draw(emoji("stopwatch", 70).shadowed(), {490, 90});
    touchMark(image, {318, 210});
    hand(image, "backhand-index-pointing-up", {318, 210}, {0.38, 0.04});
    return image;
}

Image zoom() {
    Image image = screen({300, 100});
    image.draw(paytablePage({420, 360}, 72).shadowed(), {300, 205});
    // Two fingertips that move apart, on the page's corners so that its prizes stay in sight.
    constexpr Point LOWER{134, 350};
    constexpr Point UPPER{466, 92};
    motionArrow(image, LOWER + Point{-18, 18}, {30, 404});
    motionArrow(image, UPPER + Point{18, -18}, {570, 16});
    touchMark(image, LOWER);
    touchMark(image, UPPER);
    image.draw(emoji("magnifying-glass-tilted-right", 80).shadowed(), {540, 350});
    return image;
}

}  // namespace

void describeHelpSlides(Bakery& bakery, const GameCoreFiles& files) {
    const auto& help = files.helpScreen;
    bakery.picture(resource(help.s1), thumbnails);
    bakery.picture(resource(help.s2), gamePages);
    bakery.picture(resource(help.s3), meters);
    bakery.picture(resource(help.s4), knobs);
    bakery.picture(resource(help.s5), autoplay);
    bakery.picture(resource(help.s6), zoom);
}

}  // namespace quenzy::baker
