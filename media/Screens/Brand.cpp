#include "Screens/Brand.hpp"

#include "Screens/Treasure.hpp"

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

}  // namespace

Image pyramid(Size size, double dip) {
    constexpr double JOINT = 0.12;
    Image image(size);
    const double ridge = size.width * 0.58;
    const auto edgeAt = [&](double tiers, double footX, double rise) {
        const double share = tiers / PYRAMID_TIERS;
        return Point{std::lerp(size.width / 2, footX, share), (size.height - rise) * share};
    };
    for (int tier = 0; tier < PYRAMID_TIERS; ++tier) {
        const double low = tier + 1 - JOINT;
        const auto face = [&](double footX) {
            return Path::polygon({edgeAt(tier, footX, dip), edgeAt(tier, ridge, 0), edgeAt(low, ridge, 0),
                                  edgeAt(low, footX, dip)});
        };
        const Color color = TIER_COLORS.at(tier);
        image.fill(face(0), Paint::horizontal({{0, color}, {1, color.lighter(0.35)}}));
        image.fill(face(size.width), Paint::horizontal({{0, color.darker(0.3)}, {1, color.darker(0.1)}}));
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
    logo.draw(treasure::crown(112).glowing(9, {0xFFB030, 0.8}, 1), {190, 52});
    treasure::tossCoins(logo, {{{78, 92}, 40, 35, -25}, {{306, 88}, 36, -45, 20}});
    logo.draw(treasure::gem(38, 0x20A8FF).shadowed(), {340, 110}, {.rotation = 22});
    logo.draw(treasure::gem(32, 0xF0204A).shadowed(), {42, 114}, {.rotation = -24});
    Lettering name = headline(Typeface::Titan, 84, VIOLET).within(352);
    name.arch = 7;
    name.depth = 6;
    logo.draw(text("QUENZY", name).outlined(2, GOLD).shadowed({4, {0, 4}, BLACK.faded(0.7)}), {190, 156});
    logo.draw(ribbon({176, 33}, RED).shadowed(), {190, 102});
    Lettering maker = caption(20, PEARL, 0x5A0410);
    maker.tracking = 4;
    write(logo, "ORVALT", {190, 99.5}, maker);
    sparkle(logo, {58, 134}, 17);
    sparkle(logo, {296, 172}, 12);
    sparkle(logo, {214, 30}, 10);
    return logo;
}

Image hall(Size size, Point lamp) {
    const Point centre{lamp.x / size.width, lamp.y / size.height};
    Image image(
        size, Paint::radial({{0, 0x9A34D8}, {0.3, 0x5A1CB0}, {0.65, 0x2A0E6C}, {1, 0x10062E}}, centre, 0.95));
    image.paste(quilt(size).mask(Paint::radial({{0.1, CLEAR}, {0.6, BLACK}}, centre, 0.8)));
    rays(image, lamp, {.color = {0xFFB8F0, 0.3}, .count = 26, .radius = 520, .blend = Blend::Screen});
    glow(image, lamp, 220, {0xFF70C0, 0.6}, Blend::Screen);
    bokeh(image, image.box(), {34, 5, 22, {0xFF70D0, 0.2}, 4});
    specks(image, image.box(), {130, 0.5, 1.4, WARM_LIGHT, 9});
    return image;
}

Image pictureButton(Size size, std::string_view label, const Paint& face, const Image& picture) {
    Image image = button(size, "", {.face = face, .rimWidth = 3.5});
    const double diameter = size.height - 4;
    const Point medallion{2 + diameter / 2, 1 + diameter / 2};
    image.draw(
        plate({diameter, diameter}, {.face = NIGHT, .rimWidth = 3.5, .radius = diameter, .sunken = 0.8}),
        medallion);
    image.draw(picture.fitted({diameter * 0.64, diameter * 0.64}).shadowed({1, {0, 1.5}}), medallion);
    const double room = size.width - diameter - 26;
    write(image, label, {diameter + 9 + room / 2, medallion.y},
          caption(size.height * 0.42, PEARL, INK.faded(0.75)).within(room));
    return image;
}

void lamps(Image& image, Point from, Point to, int count, double radius) {
    for (int lamp = 0; lamp < count; ++lamp) {
        bulb(image, from + (to - from) * (lamp / (count - 1.0)), radius);
    }
}

}  // namespace quenzy::baker::brand
