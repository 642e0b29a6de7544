/*
 * Paints the scenery of Velmorra from vector paths, gradients and cloud noise. Functions that take
 * a page paint onto it and cover what is there, so a caller has to work from back to front; the
 * others return a fresh picture, path or lettering. churchyard and crypt are the two compositions:
 * the first sets hill, chapel, trees, railings and stones by one ground height, the second builds
 * a wall round the reels of a title. Nothing is kept between calls. What looks irregular comes
 * from fixed or passed seeds, so equal arguments give equal pictures.
 */
#include "Velmorra/Graveyard.hpp"

#include "Velmorra/Spooks.hpp"

namespace quenzy::baker::graveyard {

namespace {

constexpr Color MIST = 0x6CF0C8;
constexpr Color FAR_HILL = 0x1E2258;
constexpr Color WALL = 0x4A4478;

// Draws one limb and then two thinner ones from its end. Each level keeps 0.6 of the width, and a
// limb at most 0.9 wide is the last: from 12.8 it goes through 7.68, 4.61, 2.76, 1.66 and 0.995 to
// 0.6, which makes seven levels and 127 strokes. Each further level doubles the work.
void bough(Image& page, Point from, double angle, double length, double width, Chance& chance) {
    const Point to = from + polar(length, angle);
    const Point knee = (from + to) * 0.5 + polar(length * chance.between(-0.3, 0.3), angle + 90);
    page.stroke(Path().moveTo(from).quadTo(knee, to), SHADE, width);
    if (width > 0.9) {
        // Both turns are drawn before either branch is followed, one to each side. The whole tree
        // shares one Chance, so a change in the order of draws reshapes it.
        for (const double turn : {chance.between(-48, -14), chance.between(14, 48)}) {
            bough(page, to, angle + turn, length * chance.between(0.62, 0.85), width * 0.6, chance);
        }
    }
}

void deadTree(Image& page, Point foot, double height, double lean, unsigned seed) {
    Chance chance(seed);
    page.fill(Path::svg("M-16 0Q-5 -6 -4 -24H4Q5 -6 16 0Z").scaled(height / 100).moved(foot), SHADE);
    bough(page, foot, lean - 90, height * 0.36, height * 0.1, chance);
}

void chapel(Image& page, Point foot) {
    page.fill(Path::svg("M-34 0V-22L-38 -22L-22 -40H4V-50H1L13 -80V-85H10V-87H13V-91H15V-87H18V-85H15V-80L27 "
                        "-50H24V-24L36 -16V0Z")
                  .moved(foot),
              0x120C34);
    for (const Box window : {Box{10, -48, 8, 14}, {-27, -20, 6, 12}, {-16, -20, 6, 12}, {-5, -20, 6, 12}}) {
        glow(page, window.moved(foot).centre(), 13, {0xFFA020, 0.5}, Blend::Screen);
        page.fill(lancet(window.moved(foot)), ORANGE);
    }
}

void railings(Image& page, double from, double to, double ground) {
    for (double x = from; x <= to; x += 9) {
        const Path picket = Path::svg("M-.9 0V-22H-2.8L0 -30L2.8 -22H.9V0Z");
        page.fill(picket.rotated(4 * std::sin(x * 0.31)).moved({x, ground}), SHADE);
    }
    page.fill(Box{from - 2, ground - 18, to - from + 2, 1.6}, SHADE)
        .fill(Box{from - 2, ground - 7, to - from + 2, 1.6}, SHADE);
}

void graves(Image& page, double ground) {
    const std::array shapes{Path::svg("M-10 4V-18C-10 -32 10 -32 10 -18V4Z"),
                            Path::svg("M-3.5 4V-20H-12V-27H-3.5V-36H3.5V-27H12V-20H3.5V4Z"),
                            Path::svg("M-9 4V-4H-7L-5 -30L0 -38L5 -30L7 -4H9V4Z")};
    Chance chance(4);
    std::size_t kind = 0;
    for (const double x : {22, 58, 112, 148, 206, 290, 345, 455, 510, 592, 668, 742, 780}) {
        const double scale = std::abs(x - 400) < 150 ? 0.6 : chance.between(0.85, 1.15);
        const Path shape = shapes.at(kind++ % shapes.size()).scaled(scale).rotated(chance.between(-11, 11));
        const Image stone = Image::of(shape, Paint::vertical({{0, 0x7A80B8}, {1, 0x242450}}));
        page.draw(stone.innerShadowed({0.6, {-1.6, 1}, MIST.lighter(0.5)}).outlined(0.8, SHADE),
                  {x, ground + 3}, {.anchor = {0.5, 1}});
    }
}

void craters(Image& disc) {
    const double radius = disc.width() / 2.0;
    disc.paste(clouds(disc.size(), {radius * 0.6, radius * 0.6}, {0xC8A860, 0.45}, 3), {}, Blend::Atop);
    // Boxes are fractions of the disc: on one 118 across, the first crater starts at x = 23.6. The
    // pale copy, moved slightly down and right, goes first, and the crater covers all of it but a
    // bright lower rim.
    for (const Box crater : {Box{0.2, 0.16, 0.17, 0.15},
                             {0.62, 0.12, 0.12, 0.1},
                             {0.8, 0.5, 0.13, 0.17},
                             {0.07, 0.5, 0.1, 0.14},
                             {0.24, 0.78, 0.12, 0.1},
                             {0.62, 0.82, 0.14, 0.1},
                             {0.44, 0.06, 0.07, 0.05}}) {
        const Path hollow = Path::ellipse(crater).scaled(2 * radius);
        disc.fill(hollow.moved(Point{0.015, 0.025} * radius), WHITE.faded(0.5), Blend::Atop);
        disc.fill(hollow, Paint::vertical({{0, 0xC4A864}, {1, 0xEADCA0}}), Blend::Atop);
    }
}

void courses(Image& wall, Size block) {
    for (int row = 0; row * block.height < wall.height(); ++row) {
        // Odd rows start half a block further left, at -23 for a block of 46, which staggers the
        // joints. Both sides of the block must be greater than zero, or the loops do not end.
        for (double x = -block.width * (row % 2) / 2; x < wall.width(); x += block.width) {
            const Box joint{x, row * block.height, block.width, block.height};
            wall.stroke(Path(joint).moved({1, 1}), WHITE.faded(0.14), 1, Blend::Atop)
                .stroke(joint, SHADE.faded(0.7), 1.2, Blend::Atop);
        }
    }
}

void ivy(Image& page, Point from, double length, unsigned seed) {
    const Path leaf = Path::svg("M0 0C-3 -5 3 -7 4 -4L10 0L4 4C3 7 -3 5 0 0Z");
    Chance chance(seed);
    Path stem;
    Image leaves(40, length + 20);
    for (double down = 0; down < length; down += 7) {
        const Point at{20 + 5 * std::sin(down / 11 + seed), down + 8};
        stem.lineTo(at);
        const Path placed =
            leaf.scaled(chance.between(0.55, 0.9)).rotated(chance.between(-10, 190)).moved(at);
        leaves.stroke(placed, SHADE, 1.2).fill(placed, Paint::vertical({{0, 0x86D848}, {1, 0x1E6A30}}));
    }
    // Leaves grow on a layer of their own, because the stem has to lie beneath them and is
    // complete only after the loop. The offset undoes the margin of 20 and 8 in that layer, so the
    // ivy starts at `from`.
    page.paste(Image(leaves.size()).stroke(stem, 0x16421A, 1.6).paste(leaves), from - Point{20, 8});
}

}  // namespace

Image sky(Size size, double horizon, bool isOvercast) {
    Image page(size, SHADE);
    const Box air{0, 0, size.width, horizon};
    page.fill(air, Paint::vertical({{0, 0x12062E}, {0.4, 0x32146A}, {0.75, 0x34428E}, {1, 0x3AA0A0}}));
    specks(page, air, {static_cast<int>(horizon), 0.4, 1.2, 0xE6E0FF, 7});
    if (!isOvercast) {
        return page;
    }
    Image overcast = clouds(air.size(), {170, 34}, {0x8A62D8, 0.55}, 2);
    // A second, coarser cloud pattern serves as the mask and tears holes in the first, through
    // which the stars remain visible.
    return page.paste(overcast.mask(clouds(air.size(), {260, 50}, BLACK, 5)));
}

void churchyard(Image& page, double ground) {
    const Point level{0, ground};
    page.fill(Path::svg("M0 -34C60 -52 130 -44 200 -26S340 -12 400 -16S540 -12 600 -26S740 -48 800 -34V8H0Z")
                  .moved(level),
              FAR_HILL);
    chapel(page, {716, ground - 30});
    Image mist = clouds({STAGE.width, 60}, {110, 16}, MIST.faded(0.75), 6);
    mist.mask(Paint::vertical({{0, CLEAR}, {0.75, BLACK}, {1, BLACK}}));
    // The same mist is used twice: here behind trees and stones, and at the end turned round and
    // squeezed to a height of 20 in front of their feet.
    page.paste(mist, {0, ground - 56}, Blend::Screen);
    deadTree(page, {172, ground}, 128, -6, 11);
    deadTree(page, {792, ground}, 132, -12, 5);
    railings(page, 0, 262, ground);
    railings(page, 540, 800, ground);
    graves(page, ground);
    page.paste(mist.flipped().resized({STAGE.width, 20}), {0, ground - 17}, Blend::Screen);
}

Image moon(double diameter) {
    Image disc =
        Image::of(Path::circle({}, diameter / 2),
                  Paint::radial({{0, 0xFFFFF4}, {0.7, MOONSHINE}, {1, 0xF0D078}}, {0.42, 0.38}, 0.65));
    craters(disc);
    return disc.innerShadowed({diameter * 0.04, Point{-0.03, -0.04} * diameter, {0xA8783C, 0.55}});
}

Image moonHalf(double diameter, int side, bool awake) {
    Image face = moon(diameter);
    const Color ink = 0x5A3418;
    // The face is drawn on a grid of 100 and only its left side is given; the mirror at x = 50
    // adds the right one, so an eye from 21 to 41 returns at 59 to 79.
    const auto both = [&](const char* data) {
        const Path half = Path::svg(data);
        return half.mirrored(50).add(half).scaled(diameter / 100);
    };
    face.fill(both("M13 60C13 50 33 50 33 60S13 70 13 60Z"), Color{0xFF8A5A, 0.4});
    if (awake) {
        const Path eyes = both("M21 44C23 32 39 32 41 45C35 50 26 50 21 44Z");
        face.stroke(eyes, ink, diameter / 32)
            .fill(eyes, WHITE)
            .fill(both("M28 42C28 35 37 35 37 42S28 49 28 42Z"), 0x3A1470);
    } else {
        face.stroke(both("M21 42Q31 51 41 42M24 45L21 49M30 47L29 52M37 45L38 50"), ink, diameter / 42);
    }
    face.stroke(both("M20 31Q30 24 41 30M45 48Q39 60 50 60M30 67Q38 78 50 78M27 69L32 65"), ink,
                diameter / 42);
    // The halves part along a crack, so that each shows that it has a counterpart.
    Path half = Path::svg("M50 -1L47 14L53 26L48 40L52 54L48 68L53 82L50 101")
                    .lineTo({50 + side * 60, 101})
                    .lineTo({50 + side * 60, -1});
    // Both halves use the same crack and therefore fit without a gap. It runs from -1 to 101, past
    // the disc, and the far corners lie at x = -10 or 110, so only the crack cuts the moon.
    return face.clip(half.scaled(diameter / 100));
}

void bat(Image& image, Point at, double span, double flap, double tilt) {
    const Path wing =
        Path::svg(
            "M0 -5L3 -6L6 -14L8 -4C16 -6 22 -14 26 -20C38 -16 46 -8 50 4Q40 -2 35 8Q26 0 20 11Q10 6 0 18Z")
            .mapped([=](Point point) {
                // Points up to x = 6 stay where they are and the shift grows towards the tip, so
                // the wing bends while the body keeps still. y points down, hence the minus: a
                // positive flap lifts.
                return point - Point{0, flap * 26 * ramp(point.x, 6, 60)};
            });
    // The mirror at 0.4 instead of 0 lets the wings overlap by 0.8 and leaves no seam along the
    // body.
    for (const Path& side : {wing, wing.mirrored(0.4)}) {
        image.fill(side.scaled(span / 100).rotated(tilt).moved(at), SHADE);
    }
}

void cobweb(Image& image, Point hub, double radius, double from, double to, int spokes, Color silk) {
    constexpr int RINGS = 5;
    // `spokes` counts the gaps, so one more thread than that is drawn; it must be at least 1.
    const double step = (to - from) / spokes;
    Path threads;
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        const double angle = from + spoke * step;
        threads.moveTo(hub).lineTo(hub + polar(radius, angle));
        for (int ring = 1; ring <= RINGS && spoke < spokes; ++ring) {
            // The added 0.5 keeps the outermost ring at 5 / 5.5 of the radius, so that the spokes
            // stick out beyond it.
            const double reach = radius * ring / (RINGS + 0.5);
            threads.moveTo(hub + polar(reach, angle))
                .quadTo(hub + polar(reach * 0.8, angle + step / 2), hub + polar(reach, angle + step));
        }
    }
    image.stroke(threads, silk, radius / 44);
}

Path lancet(Box box) {
    // The arch is 0.42 of the width high, however tall the window: 8 by 14 gives 0.24, or 3.4
    // units. The cap of 0.45 keeps straight sides on a squat one.
    const double spring = std::min(0.45, 0.42 * box.width / box.height);
    return Path()
        .moveTo(box.at(0, 1))
        .lineTo(box.at(0, spring))
        .curveTo(box.at(0, spring * 0.4), box.at(0.3, spring * 0.2), box.at(0.5, 0))
        .curveTo(box.at(0.7, spring * 0.2), box.at(1, spring * 0.4), box.at(1, spring))
        .lineTo(box.at(1, 1))
        .close();
}

Image stonework(const Path& shape, Color stone, unsigned seed) {
    Image slab = Image::of(shape, Paint::vertical({{0, stone.lighter(0.18)}, {1, stone.darker(0.35)}}));
    slab.paste(clouds(slab.size(), {34, 26}, SHADE.faded(0.4), seed), {}, Blend::Atop);
    slab.paste(clouds(slab.size(), {70, 46}, {0x3A9A6A, 0.2}, seed + 1), {}, Blend::Atop);
    return slab.beveled({.width = 3, .light = 0.45, .shade = 0.6, .gleam = 0});
}

void crypt(Image& page, const Title& title) {
    const Box area = title.reelArea();
    Image wall = stonework(Box{0, 0, STAGE.width + 12, STAGE.height - area.y + 20}, WALL);
    courses(wall, {46, 26});
    page.paste(wall, {-6, area.y - 14});
    mountReels(page, title, {.body = {}, .rim = OLD_SILVER, .rimWidth = 3, .radius = 3});
    const Image pillar =
        Image(11, area.height + 14,
              Paint::horizontal({{0, 0x1C1840}, {0.35, 0xA8A4D8}, {0.6, 0x5C5892}, {1, 0x14102E}}))
            .outlined(0.8, SHADE);
    const Image spandrel =
        stonework(Path::svg("M0 0H34C16 3 5 10 0 30Z"), WALL.lighter(0.15)).outlined(0.8, SHADE);
    const Image capital = spooks::skull(27).shadowed({1.5, {0, 2}});
    for (const Box window : title.windows()) {
        page.paste(spandrel, window.topLeft() - Point{2, 2});
        page.draw(spandrel.flipped(), window.at(1, 0) + Point{2, -2}, {.anchor = {1, 0}});
    }
    // Pillars stand between neighbours, so the loop ends one short: five windows get four pillars.
    // Reels count from 1 in cellBox.
    for (int reel = 1; reel < std::ssize(title.windows()); ++reel) {
        const double x = (title.cellBox(reel, 1).right() + title.cellBox(reel + 1, 1).x) / 2;
        page.draw(pillar, {x, area.centre().y + 4});
        // Ivy on even pillars hangs from the top; on odd ones it starts just high enough to end at
        // the bottom of the reels: on pillar 1 it is 134 long and starts 134 above it.
        ivy(page, {x, reel % 2 == 0 ? area.y + 10 : area.bottom() - 120 - 14 * reel}, 120 + 14 * reel, reel);
        page.draw(capital, {x, area.y - 1});
    }
    cobweb(page, area.at(0, 1), 40, 270, 360, 4, WHITE.faded(0.5));
    cobweb(page, area.at(1, 0), 46, 90, 180, 4, WHITE.faded(0.5));
}

Lettering dripping(double size, const Paint& face) {
    // Written out at size 80; the last step brings the style to the size asked for.
    return Lettering{.font = Typeface::Creepster,
                     .size = 80,
                     .face = face,
                     .edge = SHADE,
                     .edgeWidth = 3,
                     .rim = Paint::vertical({{0, 0xC08AFF}, {1, 0x4A1A9A}}),
                     .rimWidth = 2,
                     .bevel = 2.4,
                     .depth = 3,
                     .shadow = Shadow{3, {0, 3}, BLACK.faded(0.7)},
                     .tracking = 3}
        .sized(size);
}

}  // namespace quenzy::baker::graveyard
