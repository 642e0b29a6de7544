// The particles. Those of the firework are white, because the effect gives them their colour: each burst
// blooms from three star rings and a spray of comets that fly out head first.

#include "Baker/Title/Treasure.hpp"
#include "Screens/Screens.hpp"

namespace quenzy::baker {
namespace {

constexpr Size PUFF{128, 128};
constexpr Size SPARK{32, 32};

/// Flies upwards, head first.
Image streak(Color color) {
    Image image(16, 64);
    image.fill(Path::svg("M4 9Q8 1 12 9L8 64Z"), Paint::vertical({{0, color}, {1, color.faded(0)}}));
    image = image.blurred(0.8);
    glow(image, {8, 9}, 8, color);
    return image.fill(Path::circle({8, 9}, 2.5), WHITE);
}

/// A chrysanthemum burst in one picture: stars on thin rays, and a ring of smaller stars between, so that
/// the three of a burst read as one bloom. The effect adds its light to what lies beneath, so the light is
/// kept in the stars themselves: small hard heads with a faint halo and no haze in the middle. Over the gold
/// of the logo, a wide soft glow would add up to a white cloud; small heads stay coloured points there.
Image bloom() {
    Image image(PUFF);
    const Point middle = image.centre();
    Chance chance(5);
    constexpr int RAYS = 18;
    std::vector<Point> heads;
    for (int ray = 0; ray < RAYS; ++ray) {
        const double angle = ray * 360.0 / RAYS + chance.between(-4, 4);
        const Point head = middle + polar(chance.between(44, 51), angle);
        heads.push_back(head);
        image.fill(Path::polygon({middle + polar(14, angle - 2), middle + polar(14, angle + 2),
                                  head + polar(1.8, angle + 90), head + polar(1.8, angle - 90)}),
                   WHITE.faded(0.35));
    }
    image = image.blurred(0.6);
    for (std::size_t ray = 0; ray < heads.size(); ++ray) {
        glow(image, heads[ray], 7, WHITE.faded(0.45));
        image.fill(Path::circle(heads[ray], 4), WHITE);
        const double between = (static_cast<double>(ray) + 0.5) * 360.0 / RAYS;
        const Point star = middle + polar(29, between);
        glow(image, star, 5, WHITE.faded(0.4));
        image.fill(Path::circle(star, 2.4), WHITE.faded(0.9));
    }
    return image;
}

/// A star that flies out of the burst head first, with the thin trail that it burns behind it.
Image comet() {
    Image image(64, 64);
    image.fill(Path::svg("M28 14Q32 5 36 14L32 63Z"),
               Paint::vertical({{0, WHITE.faded(0.8)}, {1, WHITE.faded(0)}}));
    image = image.blurred(1);
    glow(image, {32, 12}, 9, WHITE.faded(0.6));
    return image.fill(Path::circle({32, 12}, 5), WHITE);
}

/// A handful of coins that tumble together, each ringed dark so that it stands out against the gold of the
/// lobby's own heap, with glints that catch the light as they turn. A collect throws a couple of dozen of
/// these, so each holds enough coins for the shower to read as a heap of them.
Image coinHandful() {
    Image image(80, 80);
    const auto place = [&](double diameter, Point at, double tilt) {
        image.draw(treasure::turned(treasure::coin(diameter), tilt).outlined(1.6, 0x4A2600).shadowed(), at);
    };
    place(26, {16, 16}, 40);
    place(24, {62, 14}, -30);
    place(28, {16, 58}, -55);
    place(26, {64, 62}, 65);
    place(40, {40, 40}, 24);
    sparkle(image, {54, 30}, 11, WHITE);
    sparkle(image, {12, 40}, 7, 0xFFF2B8);
    sparkle(image, {66, 52}, 6, 0xFFF2B8);
    return image;
}

Image glint(Size size, Color color) {
    Image image(size);
    glow(image, image.box(), color.faded(0.6));
    sparkle(image, image.centre(), size.width / 2, color);
    return image;
}

Image flare() {
    Image image = glint(PUFF, 0xFFE8B0);
    rays(image, image.centre(), {.color = WHITE.faded(0.6), .count = 14, .radius = 62, .width = 0.2});
    return image;
}

/// A ragged cloud that fades out towards its edge.
Image puff(Color core, Color fringe, Size grain, unsigned seed) {
    Image image(PUFF, Paint::radial({{0, core}, {0.5, core.mixed(fringe, 0.6)}, {1, fringe.faded(0)}}));
    image.mask(clouds(PUFF, grain, WHITE, seed));
    glow(image, image.centre(), 40, core.faded(0.7));
    return image;
}

Image electricSpark() {
    const Path bolt = Path::svg("M19 5L12 15L20 17L13 27");
    return glint(SPARK, 0x50A8FF).stroke(bolt, WHITE, 1.6);
}

}  // namespace

void describeParticles(Bakery& bakery, const GameCoreFiles& files) {
    const auto& kinds = files.particles;
    bakery.picture(resource(kinds.rocket), [] { return streak(WHITE); });
    bakery.picture(resource(kinds.stars), bloom);
    bakery.picture(resource(kinds.explosion), comet);
    bakery.picture(resource(kinds.coin), coinHandful);
    bakery.picture(resource(kinds.darkSmoke), [] { return puff(0x8C8890, 0x242028, {26, 26}, 1); });
    bakery.picture(resource(kinds.lightSmoke), [] { return puff({0xFFFFFF, 0.6}, 0xC8CCD8, {18, 44}, 2); });
    bakery.picture(resource(kinds.fireballMedium), [] { return puff(0xFFB030, 0xC01800, {24, 24}, 3); });
    bakery.picture(resource(kinds.fireballBright), [] { return puff(0xFFFFE0, 0xFF9010, {24, 24}, 4); });
    bakery.picture(resource(kinds.fire), [] { return puff(0xFFE060, 0xFF3000, {14, 48}, 5); });
    bakery.picture(resource(kinds.sparkWithTrail), [] { return streak(0xFFC850); });
    bakery.picture(resource(kinds.flare), flare);
    bakery.picture(resource(kinds.redSpark), [] { return glint(SPARK, 0xFF4018); });
    bakery.picture(resource(kinds.electricSpark), electricSpark);
}

}  // namespace quenzy::baker
