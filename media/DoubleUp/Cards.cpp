// The playing cards: four aces and their back, large and small.

#include "Cards.hpp"

namespace quenzy::baker {
namespace {

constexpr Size CARD{190, 266};
constexpr double CARD_RADIUS = 13;
/// Five of these at the row's pitch stand in the middle of the page.
constexpr Size SMALL_CARD{64, 86};
constexpr double SMALL_RADIUS = 6;

constexpr Color GILT = 0xC8962E;
constexpr Paint STOCK = Paint::linear({0, 0}, {1, 1}, {{0, 0xFFFFFF}, {0.6, 0xFFFCF2}, {1, 0xE9E0CA}});
constexpr Paint BACK_INK = Paint::radial({{0, 0x3358D8}, {1, 0x0E1666}}, {0.5, 0.5}, 0.75);

/// A shape 100 high about (0, 0), from its right half.
Path symmetrical(std::string_view rightHalf) {
    // The half has to start and end on x = 0, the axis it is mirrored in, or the two sides would
    // not meet.
    const Path half = Path::svg(rightHalf);
    return Path(half).add(half.mirrored(0));
}

Path pipShape(Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return symmetrical(
                "M0 -50 C9 -30 44 -14 44 12 C44 26 34 34 23 34 C14 34 7 29 3.5 22 C4 36 9 45 17 50 H0 Z");
        case Suit::Hearts:
            return symmetrical("M0 -25 C3 -39 12 -47 25 -47 C39 -47 48 -36 48 -22 C48 4 14 20 0 50 Z");
        case Suit::Diamonds: return symmetrical("M0 -50 Q17 -22 39 0 Q17 22 0 50 Z");
        case Suit::Clubs:
            return symmetrical(
                "M0 -50 C13 -50 22 -40 22 -29 C22 -21 18 -15 12 -9 C17 -12 21 -13 26 -13 C39 -13 48 -3 48 10 "
                "C48 23 39 32 27 32 C16 32 8 26 3.5 17 C4 34 9 45 17 50 H0 Z");
    }
    return {};
}

/// A rosette of interlaced waves, as on a banknote.
void guilloche(Image& image, Point centre, double radius, double swing, int lobes, Color color) {
    constexpr int STRANDS = 5;
    for (int strand = 0; strand < STRANDS; ++strand) {
        std::vector<Point> points;
        for (int degrees = 0; degrees < 360; ++degrees) {
            // Strands differ by a fifth of a turn in phase, 72 degrees, so they weave through one
            // another between radius - swing and radius + swing. Lobes is a whole number, which
            // lets the wave end where it began and the polygon close without a step.
            const double wave = std::sin(radians(degrees * lobes) + TAU * strand / STRANDS);
            points.push_back(centre + polar(radius + swing * wave, degrees));
        }
        image.stroke(Path::polygon(points), color, 0.55);
    }
}

/// Draws on the card, and again turned by half a turn.
void bothWaysUp(Image& card, const Image& half) {
    // The turn is about the card's centre, so half must have the card's own size. What sits at
    // (24, 27) on the large card shows again at (166, 239).
    card.paste(half).draw(half, card.centre(), {.rotation = 180});
}

Image blank(Size size, double radius) {
    Image card(size);
    card.fill(Path::rounded(card.box(), radius), STOCK);
    // Inset by half its width, the line stays wholly within the image and is not cut at the edges.
    return card.stroke(Path::rounded(card.box().inset(0.5), radius), Color{0x6A5A3A, 0.55}, 1);
}

Image lyingOnTheTable(const Image& card) {
    return card.extruded({0, 1.5}, 0xB5A88A).shadowed({6, {0, 6}, BLACK.faded(0.7)});
}

/// A sign as printed: flat ink with a soft light on its shoulder.
Image printed(Suit suit, double height) {
    Image sign = Image::of(pip(suit, height), inkOf(suit));
    // Atop keeps the light to the sign's own pixels, so none of it spills onto the card.
    glow(sign, sign.box().at(0.32, 0.3), height * 0.42, WHITE.faded(0.3), Blend::Atop);
    return sign;
}

void writeIndex(Image& card, Suit suit, Point at, double size) {
    write(
        card, "A", at,
        {.font = Typeface::Cinzel, .size = size, .face = inkOf(suit), .edge = inkOf(suit), .edgeWidth = 0.5});
}

/// A curl that leaves (0, 0) to the right.
Path flourish() {
    return Path::svg("M0 0 C10 -1 14 -11 24 -11 C33 -11 34 0 27 0 C22 0 22 -6 26 -6 M8 -2 C18 6 32 7 44 0");
}

/// The upper half of an ace's border: its index in the corner, and gilt lines that keep clear of it.
Image aceBorder(Suit suit) {
    Image half(CARD);
    writeIndex(half, suit, {24, 27}, 35);
    half.draw(printed(suit, 24), {24, 58});
    // The line stops at y 186 because the other half is this one turned: that end comes out at
    // (14, 80), 10 below the small sign, which reaches down to y 70.
    half.stroke(Path::svg("M48 14 H168 Q176 14 176 22 V186"), GILT, 1.4);
    half.stroke(Path::svg("M48 18 H166 Q172 18 172 24 V186"), GILT.faded(0.6), 0.6);

    const Point crest{CARD.width / 2, 56};
    const Path curl = flourish().moved(crest + Point{4, 0});
    half.stroke(curl, GILT, 1.3).stroke(curl.mirrored(crest.x), GILT, 1.3);
    return half.fill(pip(Suit::Diamonds, 15).moved(crest - Point{0, 3}), GILT);
}

/// White lines that cross into diamonds.
void lattice(Image& image, double pitch) {
    const double run = image.height() * 0.7;
    // Counted both ways from the middle, this goes far enough past the sides for the slanted lines
    // to fill the corners too. For the large card at pitch 9, run is 186.2 and reach is 41.
    const int reach = static_cast<int>((image.width() + run) / pitch);
    for (int line = -reach; line <= reach; ++line) {
        const Point middle = image.centre() + Point{line * pitch, 0};
        const Point half{run / 2, image.height() / 2.0};
        const Path diagonal = Path::polyline({middle - half, middle + half});
        const Color thread = WHITE.faded(line % 2 == 0 ? 0.42 : 0.16);
        image.stroke(diagonal, thread, 0.7).stroke(diagonal.mirrored(image.centre().x), thread, 0.7);
    }
}

Image medallion(double radius) {
    Image disc = plate(Path::circle({}, radius), {.face = LAPIS, .rimWidth = radius / 8, .gloss = 0.25});
    const Image star = Image::of(Path::star({}, radius * 0.78, radius * 0.3, 8), GOLD);
    disc.draw(star.beveled({radius / 14}).shadowed({1, {0, 1}}), disc.centre());
    return disc.draw(jewel(radius * 0.55, 0x2FA8FF), disc.centre()).shadowed({2, {0, 1}});
}

/// A blank card with the back's pattern within a white margin.
Image patterned(Size size, double radius, double margin, double pitch) {
    Image pattern(size, BACK_INK);
    lattice(pattern, pitch);
    // With margin 9 the pattern starts 9 in from the edge and the gold line, 1.8 wide, runs at
    // 13.5. The clip then takes the margin away, so that blank's white stock shows there.
    const Box field = pattern.box().inset(margin);
    pattern.stroke(Path::rounded(field.inset(margin / 2), radius / 3), GOLD, margin / 5);
    return blank(size, radius).paste(pattern.clip(Path::rounded(field, radius / 2)));
}

}  // namespace

Path pip(Suit suit, double height) {
    // The shapes are drawn 100 high, so a height of 24 scales them by 0.24. The heart spans 97 and
    // comes out slightly shorter.
    return pipShape(suit).scaled(height / 100);
}

Paint inkOf(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds ? Paint::vertical({{0, 0xF0202E}, {1, 0xB00618}})
                                                          : Paint::vertical({{0, 0x2C2A3C}, {1, 0x07060D}});
}

Image ace(Suit suit) {
    Image card = blank(CARD, CARD_RADIUS);
    bothWaysUp(card, aceBorder(suit));
    // The waves run between 53 and 67 from the centre, while the sign drawn next reaches 52 up and
    // down, so the rosette rings it.
    guilloche(card, card.centre(), 60, 7, 12, GILT.faded(0.6));
    const Image sign = printed(suit, 104).outlined(2, 0xFFFCF2).outlined(1.6, GOLD);
    return lyingOnTheTable(card.draw(sign.shadowed({1.5, {0, 1.5}, BLACK.faded(0.3)}), card.centre()));
}

Image cardBack() {
    Image card = patterned(CARD, CARD_RADIUS, 9, 9);
    Image corners(CARD);
    // Just the upper two corners are drawn, at (34, 34) and (156, 34). The half turn below adds
    // those at (156, 232) and (34, 232).
    for (const Point corner : {Point{34, 34}, Point{CARD.width - 34, 34}}) {
        corners.fill(Path::circle(corner, 15), 0x101A6E);
        guilloche(corners, corner, 10, 4, 6, WARM_LIGHT);
    }
    bothWaysUp(card, corners);

    const Path disc = Path::circle(card.centre(), 67);
    card.fill(disc, 0x101A6E).stroke(disc, GOLD, 2);
    // These waves keep between 41 and 63 from the centre, clear of the medallion's 37 and of the
    // gold circle at 67.
    guilloche(card, card.centre(), 52, 11, 10, WARM_LIGHT.faded(0.9));
    return lyingOnTheTable(card.draw(medallion(37), card.centre()));
}

Image smallAce(Suit suit) {
    Image card = blank(SMALL_CARD, SMALL_RADIUS);
    Image index(SMALL_CARD);
    // On a card of 64 by 86 the turned index lands at (52, 73).
    writeIndex(index, suit, {12, 13}, 17);
    bothWaysUp(card, index);
    return card.draw(printed(suit, 40), card.centre());
}

Image smallCardBack() {
    Image card = patterned(SMALL_CARD, SMALL_RADIUS, 4, 6);
    return card.draw(medallion(16), card.centre());
}

}  // namespace quenzy::baker
