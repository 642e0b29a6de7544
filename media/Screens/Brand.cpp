/*
 * Paints the marks and scenery that the screens share, mostly by returning a new Image, while
 * lamps() draws onto the caller's. Pictures are built back to front, so the order of calls decides
 * what covers what: the hall lays its light over the quilt, and the logo puts its ribbon over the
 * app's name. The pyramid and the buttons derive their inner measures from the size they are
 * given, so callers can scale them.
 */
#include "Screens/Brand.hpp"

#include "Baker/Title/Treasure.hpp"

namespace quenzy::baker::brand {

namespace {

/// From the tip down.
constexpr std::array<Color, PYRAMID_TIERS> TIER_COLORS{0xFFD83C, 0xFFC020, 0xFFA018, 0xFF7C28, 0xF8543C,
                                                       0xE83468, 0xC42C9C, 0x9830CC, 0x7034E0};

/// A quilted wall with a stud at every crossing.
Image quilt(Size size) {
    constexpr double PITCH = 56;
    Image wall(size);
    const Path patch = Path::polygon({{0, -PITCH / 2}, {PITCH / 2, 0}, {0, PITCH / 2}, {-PITCH / 2, 0}});
    // Rows lie half a pitch apart and odd ones start half a pitch in, so the diamonds interlock.
    // The count runs on until the bottom is covered: at a height of 600 the last is row 22,
    // centred on y 616 with its upper tip at 588.
    for (int row = 0; (row - 1) * PITCH / 2 < size.height; ++row) {
        for (double x = row % 2 * PITCH / 2; x < size.width + PITCH; x += PITCH) {
            const Point at{x, row * PITCH / 2};
            wall.fill(patch.scaled(0.97).moved(at),
                      Paint::vertical({{0, LILAC.faded(0.13)}, {1, BLACK.faded(0.16)}}));
            wall.fill(Path::circle(at - Point{0, PITCH / 2}, 1.5), WARM_LIGHT.faded(0.4));
        }
    }
    return wall;
}

Image appName() {
    Lettering look = headline(Typeface::Titan, 82, INK).within(340);
    look.arch = 6;
    look.depth = 4;
    look.shadow.reset();
    // The lettering's own shadow is cleared above, so the outline follows the letters alone and
    // the new shadow falls from the outlined shape.
    return text("QUENZY", look).outlined(2.2, GOLD).shadowed({3, {0, 3}, BLACK.faded(0.75)});
}

}  // namespace

Image pyramid(Size size, double dip) {
    constexpr double JOINT = 0.12;
    Image image(size);
    const double ridge = size.width * 0.58;
    // Goes from the tip (share 0) to a foot (share 1), with `tiers` counted from the top. At a
    // height of 184 and a dip of 22, the outer feet lie at y 162 and the ridge's at 184.
    const auto edgeAt = [&](double tiers, double footX, double rise) {
        const double share = tiers / PYRAMID_TIERS;
        return Point{std::lerp(size.width / 2, footX, share), (size.height - rise) * share};
    };
    for (int tier = 0; tier < PYRAMID_TIERS; ++tier) {
        // Stops 0.12 of a tier short to leave a gap: where tiers are 13 high, the first fills y 0
        // to 11.44. The last one also ends a little above the picture's lower edge.
        const double low = tier + 1 - JOINT;
        const auto face = [&](double footX) {
            return Path::polygon({edgeAt(tier, footX, dip), edgeAt(tier, ridge, 0), edgeAt(low, ridge, 0),
                                  edgeAt(low, footX, dip)});
        };
        const Color color = TIER_COLORS.at(tier);
        image.fill(face(0), Paint::horizontal({{0, color}, {1, color.lighter(0.35)}}));
        image.fill(face(size.width), Paint::horizontal({{0, color.darker(0.3)}, {1, color.darker(0.1)}}));
        // A highlight just below the tier's upper edge; Atop confines it to what is already
        // painted, so it does not spill past the faces.
        image.stroke(Path::polyline({edgeAt(tier + 0.05, 0, dip), edgeAt(tier + 0.05, ridge, 0),
                                     edgeAt(tier + 0.05, size.width, dip)}),
                     WHITE.faded(0.5), size.height / 130, Blend::Atop);
    }
    return image;
}

Image makerName(double size, const Paint& face) {
    return text("ORVALT", {.font = Typeface::Oxanium, .size = size, .face = face, .tracking = size * 0.07});
}

Image appLogo() {
    Image logo(380, 216);
    logo.draw(treasure::crown(110).glowing(8, {0xFFB030, 0.8}, 1), {190, 50});
    treasure::tossCoins(logo, {{{82, 90}, 40, 35, -25}, {{300, 88}, 36, -45, 20}});
    logo.draw(treasure::gem(38, 0x20A8FF).shadowed(), {332, 110}, {.rotation = 22});
    logo.draw(treasure::gem(34, 0xF0204A).shadowed(), {48, 112}, {.rotation = -24});
    logo.draw(appName(), {190, 152});
    logo.draw(ribbon({176, 33}, RED).shadowed(), {190, 100});
    Lettering maker = caption(20, PEARL, 0x5A0410);
    maker.tracking = 4;
    write(logo, "ORVALT", {190, 97.5}, maker);
    sparkle(logo, {56, 132}, 14);
    sparkle(logo, {318, 172}, 10);
    sparkle(logo, {214, 28}, 10);
    return logo;
}

Image hall(Size size, Point lamp) {
    const Point centre{lamp.x / size.width, lamp.y / size.height};
    Image image(
        size, Paint::radial({{0, 0x8C20D0}, {0.28, 0x4A129C}, {0.6, 0x22085C}, {1, 0x0E0428}}, centre, 0.95));
    // The mask is clear around the lamp and opaque from 0.6 outward, so the quilt fades away where
    // the light is strongest.
    image.paste(quilt(size).mask(Paint::radial({{0.1, CLEAR}, {0.6, BLACK}}, centre, 0.8)));
    rays(image, lamp, {.color = {0xFF60E0, 0.36}, .count = 26, .radius = 520, .blend = Blend::Screen});
    glow(image, lamp, 220, {0xFF40A8, 0.6}, Blend::Screen);
    bokeh(image, image.box(), {34, 5, 22, {0xFF70D0, 0.2}, 4});
    specks(image, image.box(), {130, 0.5, 1.4, WARM_LIGHT, 9});
    return image;
}

Image pictureButton(Size size, std::string_view label, Color color, const Image& picture) {
    const Paint face =
        Paint::vertical({{0, color.lighter(0.1)}, {0.5, color.darker(0.12)}, {1, color.darker(0.55)}});
    Image image = button(size, "", {.face = face, .rimWidth = 3.5});
    const double diameter = size.height - 4;
    const Point medallion{2 + diameter / 2, 1 + diameter / 2};
    image.draw(
        plate({diameter, diameter}, {.face = NIGHT, .rimWidth = 3.5, .radius = diameter, .sunken = 0.8}),
        medallion);
    image.draw(picture.fitted({diameter * 0.62, diameter * 0.62}).shadowed({1, {0, 1.5}}), medallion);
    // A 240 by 62 button has a medallion 58 across and 148 of room, centred on x 143, so the label
    // keeps between 69 and 217. The width must exceed the height by more than 30, or no room is
    // left.
    const double room = size.width - diameter - 34;
    write(image, label, {diameter + 11 + room / 2, medallion.y},
          caption(size.height * 0.42, PEARL, INK.faded(0.75)).within(room));
    return image;
}

void lamps(Image& image, Point from, Point to, int count, double radius) {
    for (int lamp = 0; lamp < count; ++lamp) {
        // Both ends get a lamp, so `count` must be at least 2: 17 lamps from y 20 to 580 stand 35
        // apart. The 1.0 keeps the division fractional.
        bulb(image, from + (to - from) * (lamp / (count - 1.0)), radius);
    }
}

}  // namespace quenzy::baker::brand
