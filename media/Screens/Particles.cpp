// The particles. Those of the firework are white, because the effect gives them their colour.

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

Image starDust() {
    Image image(PUFF);
    glow(image, image.centre(), 64, WHITE.faded(0.22));
    Chance chance(3);
    for (int star = 0; star < 26; ++star) {
        sparkle(image, image.centre() + polar(chance.between(10, 54), star * 137.5), chance.between(3, 9),
                WHITE);
    }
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
    bakery.picture(resource(kinds.stars), starDust);
    bakery.picture(resource(kinds.explosion), [] { return glint({64, 64}, WHITE); });
    bakery.picture(resource(kinds.coin), [] {
        return treasure::turned(treasure::coin(76), 24).cropped({0, -2, 80, 80});
    });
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
