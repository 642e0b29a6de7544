/*
 * Paints the scenery that pages, symbols and chests have in common: water, sand, plants, bubbles
 * and the headline lettering. The water comes as a new picture, while the sand is painted onto a
 * picture passed in, so a page needs its water first. Plants and rising bubbles seed a Chance of
 * their own in each call, so a seed settles their shape and no state passes between calls. The
 * rising bubbles reuse the single bubble and work out its place from the phase alone.
 */
#include "Sablinor/Reef.hpp"

namespace quenzy::baker::reef {

Image water(Size size, double surface) {
    Image sea(size.width, size.height,
              Paint::vertical({{0, SHALLOWS.lighter(0.25)}, {0.35, LAGOON}, {1, DEEP}}));
    // `surface` moves only the light, not the gradient: at 0 the sun stands at y -60, just out of
    // the picture, and at -120 it stands at y -180.
    const Point sun{size.width * 0.62, surface - 60};
    rays(sea, sun, {.color = {0xFFFFE0, 0.28}, .count = 14, .radius = size.height * 1.3, .rotation = 8});
    glow(sea, sun, size.width * 0.45, {0xFFFFD8, 0.55}, Blend::Screen);
    sea.paste(clouds(size, {90, 40}, {0xFFFFFF, 0.08}, 5), {}, Blend::Screen);
    return sea;
}

void seabed(Image& page, double top) {
    const Box floor{0, top, page.size().width, page.size().height - top};
    Path dune;
    dune.moveTo({0, top + 18});
    // The curves run one step past the right edge: on a page 800 wide the last starts at 800 and
    // ends at 900, so the sand reaches the side. The sine, taken in radians, gives each crest
    // another height, with control points from 16 above `top` to 4 below it.
    for (double x = 0; x <= floor.width; x += 100) {
        dune.quadTo({x + 50, top - 6 + 10 * std::sin(x)}, {x + 100, top + 14});
    }
    dune.lineTo({floor.width, page.size().height}).lineTo({0, page.size().height}).close();
    page.fill(dune, Paint::vertical({{0, SAND}, {1, SAND.darker(0.45)}}));
    Path ripples;
    // The dune's edge lies no lower than `top` + 18, so ripples that start at 22 stay on the sand.
    for (double depth = 22; depth < floor.height; depth += 14) {
        ripples.add(Path::polyline({{0, top + depth}, {floor.width, top + depth + 3}}));
    }
    page.stroke(ripples, Color{0xB08040, 0.25}, 1.4);
    specks(page, floor, {static_cast<int>(floor.width / 5), 0.4, 1.2, Color{0x8A6030, 0.35}, 3});
}

Image coralBranch(double height, Color color, unsigned seed) {
    Chance chance(seed);
    Image branch(height * 0.9, height);
    const Point foot{height * 0.45, height};
    // Paints a limb and then both its twigs, so twigs lie over the limb they grow from. Angle 0
    // points straight up. Depth 3 gives 1 + 2 + 4 + 8 = 15 limbs, and the lengths add up to at
    // most 0.34 * (1 + 0.72 + 0.52 + 0.37), about 0.89 of the height. The lambda gets itself as an
    // argument because it cannot name itself inside its own initializer.
    const auto grow = [&](auto&& self, Point from, double length, double angle, double width,
                          int depth) -> void {
        const Point to =
            from + Point{std::sin(angle * 3.14159 / 180), -std::cos(angle * 3.14159 / 180)} * length;
        Path limb = Path::polyline({from, to});
        branch.stroke(limb, color.darker(0.25), width + 2).stroke(limb, color, width);
        branch.fill(Path::circle(to, width * 0.55), color.lighter(0.3));
        if (depth > 0) {
            self(self, to, length * 0.72, angle - chance.between(18, 34), width * 0.72, depth - 1);
            self(self, to, length * 0.72, angle + chance.between(18, 34), width * 0.72, depth - 1);
        }
    };
    grow(grow, foot, height * 0.34, chance.between(-6, 6), height * 0.08, 3);
    return branch.beveled().shadowed({2, {0, 2}, DEEP.faded(0.5)});
}

Image kelp(double height, double lean, unsigned seed) {
    Chance chance(seed);
    Image clump(height * 0.6, height);
    for (int blade = 0; blade < 4; ++blade) {
        const double x = clump.size().width * (0.3 + 0.13 * blade);
        const double tip = height * chance.between(0.62, 0.96);
        // The lean shifts all four blades alike and chance spreads them: 0.4 gives 9.6, so the
        // tips move between -0.4 and 19.6 sideways.
        const double sway = lean * 24 + chance.between(-10, 10);
        Path frond;
        frond.moveTo({x - 4, height})
            .curveTo({x - 14 + sway * 0.3, height * 0.7}, {x + sway, height - tip * 0.6},
                     {x + sway, height - tip})
            .curveTo({x + sway + 8, height - tip * 0.6}, {x + 12 + sway * 0.3, height * 0.7}, {x + 5, height})
            .close();
        clump.fill(frond, Paint::vertical({{0, KELP.lighter(0.35)}, {1, KELP.darker(0.5)}}));
    }
    return clump.beveled({.width = 1});
}

Image bubble(double diameter) {
    Image ball =
        Image::of(Path::circle({diameter / 2, diameter / 2}, diameter / 2),
                  Paint::radial({{0, FOAM.faded(0.05)}, {0.75, FOAM.faded(0.18)}, {1, WHITE.faded(0.75)}},
                                {0.5, 0.5}, 0.5));
    ball.fill(Path::ellipse({diameter * 0.22, diameter * 0.16, diameter * 0.3, diameter * 0.2}),
              WHITE.faded(0.85));
    return ball;
}

void risingBubbles(Image& image, Box area, double phase, int count, unsigned seed) {
    // Seeded afresh for every frame, so each bubble keeps its size, start and column while only
    // `phase` moves it. Each takes three draws in a fixed order; another draw in between would
    // change all that follow.
    Chance chance(seed);
    for (int index = 0; index < count; ++index) {
        const double size = chance.between(5, 15);
        const double start = chance.between(0, 1);
        const double x = area.x + chance.between(size, area.width - size);
        // Wraps a bubble from the top to the bottom: start 0.7 at phase 0.5 gives 0.2. The drift
        // makes three whole swings per rise, and the alpha falls to 0 at both ends, so the jump
        // does not show.
        const double rise = std::fmod(start + phase, 1);
        const double y = area.y + area.height - rise * (area.height + size) + size / 2;
        const double drift = 4 * std::sin((rise * 3 + start) * 6.283);
        image.draw(bubble(size * (0.7 + 0.3 * rise)), {x + drift, y},
                   {.alpha = std::min(1.0, 5 * (1 - rise)) * std::min(1.0, 6 * rise)});
    }
}

// Edge, rim, bevel and tracking grow with the size, so size 80 gets a rim of about 7.3 and a
// tracking of 2. The shadow stays the same at every size.
Lettering headline(double size) {
    return {.font = Typeface::Lilita,
            .size = size,
            .face = Paint::vertical({{0, 0xFFF6B0}, {0.5, 0xFFC820}, {1, 0xF08A10}}),
            .edge = 0x5A2A04,
            .edgeWidth = size / 30,
            .rim = Paint::vertical({{0, 0x1A9AD0}, {1, DEEP}}),
            .rimWidth = size / 11,
            .bevel = size / 28,
            .shadow = Shadow{3, {0, 3}, Color{0x021830, 0.7}},
            .tracking = size / 40};
}

}  // namespace quenzy::baker::reef
