/*
 * Paints the evening fairground behind the Chezzaro pictures and the signs that hang in front of
 * it. `sky` returns a new page of stage size; `skyline`, `awning` and `lampRail` then paint onto a
 * page they are given, so the caller's order decides what covers what. `marquee` returns a
 * separate sign for the caller to place. The small helpers at the top draw single lights and the
 * two rides, and `roundTrack` works out where the bulbs of a sign go.
 */
#include "Chezzaro/Fairground.hpp"

namespace quenzy::baker::fairground {

namespace {

constexpr Color DUSK_SHAPE = 0x3A0420;
constexpr Color LAMP_PINK = 0xFF7AB8;

void fairyLight(Image& page, Point at, Color color) {
    glow(page, at, 7, color.faded(0.7), Blend::Screen);
    page.fill(Path::circle(at, 1.3), color.lighter(0.7));
}

void ferrisWheel(Image& page, Point hub, double radius) {
    constexpr int CABINS = 12;
    const Color steel = 0xFF8F8F;
    page.stroke(Path::circle(hub, radius), steel.faded(0.55), 1.8)
        .stroke(Path::circle(hub, radius * 0.62), steel.faded(0.4), 1.2);
    for (int cabin = 0; cabin < CABINS; ++cabin) {
        // The cabins are 30 degrees apart, and the extra 8 keeps the wheel from standing perfectly
        // upright. The pink lights sit halfway between two cabins, 15 degrees on.
        const double angle = 360.0 * cabin / CABINS + 8;
        const Point end = hub + polar(radius, angle);
        page.stroke(Path::polyline({hub, end}), steel.faded(0.4), 1);
        // The cabin's origin is the point it hangs from, and it is moved but never turned, so it
        // stays level all round the wheel.
        page.fill(Path::svg("M0 0L6 4H-6ZM-6 7H6Q6 13 0 13Q-6 13 -6 7Z").moved(end),
                  cabin % 2 == 0 ? ORANGE : TEAL);
        fairyLight(page, end, WARM_LIGHT);
        fairyLight(page, hub + polar(radius, angle + 180.0 / CABINS), LAMP_PINK);
        fairyLight(page, hub + polar(radius * 0.62, angle), WARM_LIGHT);
    }
    // Angles grow clockwise from the right, so 90 points straight down and the legs stand 18
    // degrees to either side of it.
    page.stroke(Path::polyline({hub + polar(radius * 1.4, 108), hub, hub + polar(radius * 1.4, 72)}),
                DUSK_SHAPE, 3.5);
    bulb(page, hub, 4);
}

void bigTop(Image& page, Point foot, double width) {
    // The tent is drawn 100 units wide with its origin at the middle of the foot. A width of 112
    // scales those shapes by 1.12.
    const auto placed = [&](const Path& path) { return path.scaled(width / 100).moved(foot); };
    page.fill(placed(Box{-45, -26, 90, 26}), 0x70102C);
    page.fill(placed(Path::svg("M0 -24Q-3 -8 -13 0H13Q3 -8 0 -24Z")), ORANGE);
    // The eight strips run from -50 to 50 in steps of 12.5 and meet at the top. A strip's right
    // edge uses the same curve as the next one's left edge, so no gap opens between them.
    for (int gore = 0; gore < 8; ++gore) {
        const double left = gore * 12.5 - 50;
        const double right = left + 12.5;
        Path cloth;
        cloth.moveTo({0, -66})
            .quadTo({left * 0.35, -38}, {left, -26})
            .quadTo({left + 6.25, -17}, {right, -26});
        const Color color = gore % 2 == 0 ? 0xC4183A : 0xF0A890;
        page.fill(placed(cloth.quadTo({right * 0.35, -38}, {0, -66})),
                  Paint::vertical({{0, color.darker(0.35)}, {1, color}}));
    }
    page.stroke(placed(Path::svg("M0 -66V-80")), WARM_LIGHT, 1)
        .fill(placed(Path::svg("M0 -80L14 -76L0 -72Z")), WARM_LIGHT);
    // Nine lamps mark both ends of the eight strips. Only their places are scaled; a light keeps
    // its size whatever the width of the tent.
    for (int lamp = 0; lamp <= 8; ++lamp) {
        fairyLight(page, foot + Point{lamp * 12.5 - 50, -26} * (width / 100), WARM_LIGHT);
    }
}

/// Evenly spaced points round a box with round ends.
std::vector<Point> roundTrack(Box box, double spacing) {
    const double radius = box.height / 2;
    const double straight = box.width - box.height;
    // One long side and one round end make up half the track; the other half is its mirror image
    // through the centre. A box of 200 by 40 has a half of about 222.8, so a spacing of 20 gives
    // 11 steps of about 20.3 and 22 points. The box must be at least as wide as it is high.
    const double half = straight + PI * radius;
    const int count = static_cast<int>(std::round(half / spacing));
    std::vector<Point> points;
    for (int index = 0; index < count; ++index) {
        // Starts at the middle of the top edge and wraps round at the end of the half, so the
        // first pair lies at the top and bottom centre.
        const double along = std::fmod(straight / 2 + half * index / count, half);
        const Point offset =
            along < straight
                ? Point{along - straight / 2, -radius}
                : Point{straight / 2, 0} + polar(radius, (along - straight) / (PI * radius) * 180 - 90);
        points.insert(points.end(), {box.centre() + offset, box.centre() - offset});
    }
    return points;
}

}  // namespace

Image sky(Point sun) {
    // The sun is given in page points, which `rays` takes as they are, but the gradient wants
    // fractions of the page.
    const Point centre{sun.x / STAGE.width, sun.y / STAGE.height};
    Image page(STAGE, Paint::radial({{0, 0xE8264A}, {0.35, 0xA10F36}, {0.7, 0x560826}, {1, 0x2A0418}}, centre,
                                    0.85));
    rays(page, sun, {.color = {0xFFB08A, 0.22}, .count = 30, .radius = 760});
    bokeh(page, page.box(), {46, 5, 22, LAMP_PINK.faded(0.2), 3});
    specks(page, page.box(), {140, 0.5, 1.4, WARM_LIGHT, 5});
    return page;
}

void skyline(Image& page, double ground) {
    const Color night{0x1C0430, 0.8};
    // Darkens the sides, where the tent and the wheel stand, and leaves the middle of the sky as
    // it was.
    page.fill(Box{0, 0, STAGE.width, ground}, Paint::horizontal({{0, night},
                                                                 {0.12, night.faded(0.85)},
                                                                 {0.35, night.faded(0)},
                                                                 {0.65, night.faded(0)},
                                                                 {0.88, night.faded(0.85)},
                                                                 {1, night}}));
    glow(page, Box{-300, ground - 36, 1400, 72}, Color{0xFF8A3C, 0.8}, Blend::Screen);
    ferrisWheel(page, {738, ground - 44}, 46);
    bigTop(page, {62, ground}, 112);
}

void awning(Image& page, double height) {
    constexpr double STRIPE = 40;
    Image cloth(STAGE.width, height + 2);
    // Stripes are centred on multiples of 40, so the first is cut in half by the left edge, and
    // `<=` adds the one that reaches over the right edge. Each starts 40 above the page, which
    // hides its round upper corners.
    for (int stripe = 0; stripe * STRIPE <= STAGE.width; ++stripe) {
        const Color color = stripe % 2 == 0 ? 0xE01A38 : 0xFFEBCF;
        const Path flap =
            Path::rounded({(stripe - 0.5) * STRIPE, -STRIPE, STRIPE, STRIPE + height}, STRIPE / 2);
        cloth.fill(flap, Paint::horizontal({{0, color.darker(0.25)}, {0.4, color}, {1, color.darker(0.2)}}));
    }
    cloth.fill(Paint::vertical({{0, Color{0x30000C, 0.6}}, {0.6, Color{0x30000C, 0}}}), Blend::Atop);
    page.draw(cloth.outlined(1.5, 0xF5B52E).shadowed({3, {0, 4}}), cloth.centre());
}

Image marquee(Size size, std::string_view words, double textSize) {
    const double frame = std::round(size.height * 0.15);
    Image sign = plate(size, {.face = RED, .rimWidth = 2.5, .radius = size.height});
    Image board = plate(sign.box().inset(frame).size(),
                        {.face = NIGHT, .rimWidth = 2, .radius = size.height, .sunken = 0.8});
    rays(board, board.centre(),
         {.color = LAMP_PINK.faded(0.3), .count = 28, .radius = size.width / 2, .blend = Blend::Atop});
    sign.draw(board, sign.centre());
    sign = sign.shadowed({5, {0, 4}, BLACK.faded(0.7)});
    // `sign` has just been replaced by its shadowed picture, so the track is built from `size`
    // around the new centre and not from the picture's own box. For a height of 108 the frame is
    // 16, and the bulbs run 9 inside the edge, about 23 apart.
    for (const Point at : roundTrack(Box::around(sign.centre(), size).inset(frame / 2 + 1), frame * 1.45)) {
        bulb(sign, at, frame * 0.24);
    }
    write(sign, words, sign.centre() - Point{0, 1},
          headline(Typeface::Titan, textSize, RED).within(size.width - 3.6 * frame));
    return sign;
}

void lampRail(Image& page, double y) {
    constexpr double SPACING = 28;
    page.draw(plate({STAGE.width + 20, 17}, {.face = RED, .rimWidth = 2, .radius = 0}).shadowed(),
              {STAGE.width / 2, y});
    // Bulbs lie evenly to both sides of the middle, the last ones 392 away from it.
    for (int lamp = -14; lamp <= 14; ++lamp) {
        bulb(page, {STAGE.width / 2 + lamp * SPACING, y}, 3.6);
    }
}

}  // namespace quenzy::baker::fairground
