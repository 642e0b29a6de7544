// The credit shop and the reveal of a mystery pack.

#include "Baker/Title/Sheet.hpp"
#include "Baker/Title/Treasure.hpp"
#include "Screens/Brand.hpp"
#include "Screens/Screens.hpp"

namespace quenzy::baker {
namespace {

constexpr int PRODUCTS = 6;
constexpr double ROW_HEIGHT = 53;
// Six rows make the table 318 high, so it ends at y 428. The hole in the shop frame, the mask and
// the rows are worked out from this box, so a change here moves them together.
constexpr Box TABLE{60, 110, 680, PRODUCTS* ROW_HEIGHT};
constexpr double TABLE_RADIUS = 12;

constexpr int AMOUNTS = 5;
// Five wells, 80 apart, have their centres at y 180, 260, 340, 420 and 500. At 66 high they cover
// y 147 to 533, which leaves 13 above and below within the ladder of `revealBackdrop`.
constexpr Point TOP_AMOUNT{400, 180};
constexpr double AMOUNT_PITCH = 80;
constexpr Size AMOUNT_WELL{300, 66};

/// A gold-edged band set with lamps, round the opening.
void lampFrame(Image& image, Box opening, int lampsAcross, int lampsDown) {
    constexpr double WIDTH = 20;
    const Box outer = opening.inset(-WIDTH);
    Image frame = plate(outer.size(), {.face = Paint::vertical({{0, 0xC0145A}, {1, 0x6A0838}}),
                                       .radius = TABLE_RADIUS + WIDTH});
    // The hole is cut from the separate band, so that what `image` already shows in the opening
    // survives. The inset is 19 and not 20, so the band overlaps the opening's rim by 1 and leaves
    // no gap.
    frame.erase(Path::rounded(frame.box().inset(WIDTH - 1), TABLE_RADIUS));
    image.draw(frame.shadowed({4, {0, 2}, BLACK.faded(0.7)}), outer.centre());
    image.draw(border(opening.inset(-2).size(), TABLE_RADIUS + 2, 3), opening.centre());
    // The band reaches from 1 inside the opening to 20 outside it, so its middle line lies 9.5
    // outside: the inset is 0.5 - 10.
    const Box track = opening.inset(0.5 - WIDTH / 2);
    for (const double edge : {0.0, 1.0}) {
        brand::lamps(image, track.inset(20, 0).at(0, edge), track.inset(20, 0).at(1, edge), lampsAcross, 3.4);
        brand::lamps(image, track.inset(0, 20).at(edge, 0), track.inset(0, 20).at(edge, 1), lampsDown, 3.4);
    }
}

/// The mystery pack comes first; after it, the larger the pack, the more gold.
Image packPicture(int row) {
    if (row == 0) {
        return emoji("wrapped-gift", 40);
    }
    Image image(64, 46);
    // Centres of the piles in the order they are drawn: three at the back, then two in front. Row
    // 5 uses up the five places, and `at` would throw for a row 6.
    const std::array<double, 5> places{32, 19, 45, 25, 41};
    for (int pile = 0; pile < row; ++pile) {
        const bool isInFront = pile >= 3;
        // The division is whole: row 5 gives 2 + 7, so its back piles are 9, 7 and 5 high and the
        // front ones 2, while row 1 has a single pile of 3.
        const int height = isInFront ? 2 : 2 + 3 * row / 2 - 2 * pile;
        image.draw(treasure::stack(24, std::max(height, 2)), {places.at(pile), 40 + 1.5 * pile},
                   {.anchor = {0.5, 1}});
    }
    // The number of piles changes the extent of the gold. Trimming lets `dressRow` centre the gold
    // itself and not an unevenly filled canvas.
    return image.trimmed();
}

/// The rows' texts lie beneath, so only the gap before the price takes anything opaque.
void dressRow(Image& image, int row) {
    const Box box{TABLE.x, TABLE.y + row * ROW_HEIGHT, TABLE.width, ROW_HEIGHT};
    const Color tint = row == 0 ? Color{0xFF30A0, 0.3} : Color{0x8236E0, 0.12};
    image.fill(box, Paint::horizontal({{0, tint}, {0.8, tint.faded(0)}}));
    image.fill(box, Paint::vertical({{0, WHITE.faded(0.1)}, {0.5, WHITE.faded(0)}}));
    image.draw(packPicture(row).shadowed({1, {0, 1}}), {586, box.centre().y});
    const Plate tag{
        .face = Paint::vertical({{0, {0x60FF30, 0.42}}, {0.5, {0x20E010, 0.25}}, {1, {0x20E010, 0.36}}}),
        .rimWidth = 2,
        .radius = 20,
        .sunken = 0};
    image.draw(plate({112, 41}, tag), {678, box.centre().y});
}

/// Whole between the table and the bottom edge, behind the spinning coin; the shop centres it there.
constexpr double FAINT_COIN = 146;
// At 146 across, the coin covers y 448 to 594. The lamp frame also ends at 448, 20 below the
// table, so the two just touch.
constexpr Point FAINT_COIN_CENTRE{155, 521};

/// Lies over the whole shop; the table and the faint coin at the lower left show through it.
Image shopFrame() {
    Image image = brand::hall(STAGE, {400, 60});
    // Erases by the strength of the paint: 0.8 in the inner part, then less and less down to
    // nothing at radius 87, so the coin shows faintly and without a hard edge.
    image.fill(Path::circle(FAINT_COIN_CENTRE, FAINT_COIN / 2 + 14),
               Paint::radial({{0.6, BLACK.faded(0.8)}, {1, CLEAR}}), Blend::Erase);
    glow(image, {690, 600}, 220, {0xFF9A30, 0.6}, Blend::Screen);
    // Comes after the glow, whose radius of 220 reaches up to y 380 and so into the table, and
    // before the rows, which it would wipe out.
    image.erase(Path::rounded(TABLE, TABLE_RADIUS));
    for (int row = 0; row < PRODUCTS; ++row) {
        dressRow(image, row);
    }
    // Follows the rows, because they are filled as square boxes and the frame covers their corners
    // where the table is rounded.
    lampFrame(image, TABLE, 22, 10);
    treasure::tossCoins(image,
                        {{{150, 50}, 44, 35, -20}, {{652, 48}, 46, -40, 20}, {{712, 34}, 26, 50, -30}});
    write(image, "BUY CREDITS", {400, 46}, headline(Typeface::Titan, 60, VIOLET));
    image.draw(treasure::stack(50, 14).shadowed(), {752, 526});
    image.draw(treasure::heap({340, 104}, 36, 5), {690, 604}, {.anchor = {0.5, 1}});
    write(image, "BIGGER PACKS,", {425, 500}, caption(28, GOLD));
    write(image, "bigger 4-hour collect!", {425, 532}, caption(23));
    sparkles(image, {600, 490, 190, 90}, {5, 8, 15, WARM_LIGHT, 2});
    return image;
}

/// White where the table shows.
Image tableMask() {
    return Image(STAGE, BLACK).fill(Path::rounded(TABLE, TABLE_RADIUS), WHITE);
}

/// Both faces are alike, so half a turn closes the loop.
Image spinningCoin(const GameCoreFiles::Sheet& cells) {
    const Image face = treasure::coin(104);
    const SheetRecord record{cells.image,      cells.frameCount,    cells.cellWidth,
                             cells.cellHeight, cells.cellWidth - 2, cells.cellHeight - 2};
    return sheet(record, [&](const Beat& beat) {
        Image frame(beat.size);
        glow(frame, frame.box().inset(30, 0), {0xFFB030, 0.55});
        frame.draw(shined(treasure::turned(face, 180 * beat.phase()), beat.phase(), 0.4), frame.centre());
        // The sparkles take turns: as `swell` goes from 0 to 1, the left one grows from 5 to 13
        // while the right one shrinks from 12 to 4.
        sparkle(frame, frame.centre() + Point{-52, -34}, 5 + 8 * swell(beat.phase()));
        sparkle(frame, frame.centre() + Point{56, 28}, 12 - 8 * swell(beat.phase()));
        return frame;
    });
}

void questionMarks(Image& image) {
    const Image mark = text("?", headline(Typeface::Titan, 110, VIOLET));
    for (const int side : {-1, 1}) {
        image.draw(mark, {400 + 290 * side, 215}, {.rotation = 14.0 * side});
        image.draw(mark, {400 + 352 * side, 310}, {.scale = 0.45, .rotation = -12.0 * side, .alpha = 0.8});
        image.draw(mark, {400 + 236 * side, 322}, {.scale = 0.36, .rotation = 22.0 * side, .alpha = 0.7});
    }
}

Image revealBackdrop() {
    constexpr Box LADDER{232, 134, 336, 412};
    Image image = brand::hall(STAGE, LADDER.centre());
    questionMarks(image);
    const Image gift = emoji("wrapped-gift", 120)
                           .toned({.saturation = 1.1, .contrast = 1.1})
                           .outlined(2, brand::INK)
                           .shadowed();
    for (const int side : {-1, 1}) {
        glow(image, {400 + 300 * side, 520}, 170, {0xFF9A30, 0.7}, Blend::Screen);
        image.draw(gift, {400 + 298 * side, 470}, {.rotation = 9.0 * side});
        image.draw(treasure::heap({380, 100}, 36, 7 + side), {400 + 310 * side, 604}, {.anchor = {0.5, 1}});
    }
    // Covers the inner ends of the glows and heaps, which reach past the ladder's left edge at x
    // 232: the left glow to x 270 and the left heap to 280. Drawn earlier, it would lie under
    // them.
    image.fill(Path::rounded(LADDER, TABLE_RADIUS), brand::INK);
    lampFrame(image, LADDER, 11, 13);
    const Image well =
        plate(AMOUNT_WELL, {.face = WELL, .rim = VIOLET, .rimWidth = 2, .radius = 33, .gloss = 0.12});
    for (int amount = 0; amount < AMOUNTS; ++amount) {
        image.draw(well, TOP_AMOUNT + Point{0, amount * AMOUNT_PITCH});
    }
    write(image, "MYSTERY CREDITS", {400, 58}, headline(Typeface::Titan, 62, RED));
    return image;
}

/// Lies behind a white amount.
Image revealHighlight() {
    const Paint face = Paint::vertical({{0, 0xFF5A78}, {0.45, 0xE0103C}, {1, 0x8C0424}});
    // Larger than `AMOUNT_WELL` by 10 at either end and by 5 above and below, so it hides a well
    // on which it is centred.
    Image image = button({320, 76}, "", {.face = face, .rimWidth = 5});
    const Image star = emblem(Path::star({}, 17, 8), headline(Typeface::Titan, 30, {}));
    image.draw(star, {42, 38}).draw(star, {278, 38});
    return image.glowing(8, 0xFFC030);
}

/// Comes to rest at half this size.
Image stamp() {
    Image seal = plate(Path::star({}, 140, 126, 24), {.face = JADE, .rimWidth = 8, .gloss = 0.2});
    const Point centre = seal.centre();
    seal.stroke(Path::circle(centre, 108), GOLD, 3);
    write(seal, "FIRST TIME", centre - Point{0, 54}, caption(32));
    // The ring is 216 across, so the limit of 206 leaves the amount 5 clear on either side.
    write(seal, "+10,000", centre, caption(62, Paint::vertical({{0, WHITE}, {1, 0xFFD95A}})).within(206));
    write(seal, "BONUS", centre + Point{0, 58}, caption(40));
    return seal.shadowed({6, {0, 6}, BLACK.faded(0.7)});
}

}  // namespace

void describeShop(Bakery& bakery, const GameCoreFiles& files) {
    bakery.picture(resource(files.purchase.frameBuySpins), shopFrame);
    bakery.picture(resource(files.purchase.mask), tableMask);
    bakery.picture(resource(files.purchase.coin), [] { return treasure::coin(FAINT_COIN); });
    // Takes a copy of the sheet's measures, because `files` is a local of `describe` and the
    // recipe may run after that has returned.
    bakery.picture(resource(files.purchase.coinSprite.image),
                   [cells = files.purchase.coinSprite] { return spinningCoin(cells); });
    bakery.picture(resource(files.mysteryReveal.backdrop), revealBackdrop);
    bakery.picture(resource(files.mysteryReveal.highlight), revealHighlight);
    bakery.picture(resource(files.mysteryReveal.stamp), stamp);
}

}  // namespace quenzy::baker
