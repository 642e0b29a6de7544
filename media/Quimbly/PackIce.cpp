/*
 * Paints the frozen scenery, from whole landscapes down to snow caps, icicles and ice blocks, for
 * pages and animations to share. `home` builds on `landscape`, which works from back to front:
 * sky, northern lights, sea, bergs, snow. `snowedOn` and `snowLedge` find the shape of their snow
 * in different ways, but both leave its shading to `rounded`. What looks irregular comes from
 * sines or from a seeded `Chance`, so an extra draw from a `Chance` changes whatever is drawn from
 * it afterwards.
 */
#include "Quimbly/PackIce.hpp"

namespace quenzy::baker::ice {

namespace {

constexpr Color SNOW_SHADE = 0x8CB8EA;
constexpr Paint SNOW = Paint::vertical({{0, 0xFFFFFF}, {1, 0xD8ECFF}});

/// One curtain of light: upright rays that stand on a winding hem.
void curtain(Image& sky, double hem, double height, Color low, Color high, unsigned seed) {
    // The rays get a layer of their own, so that one blur melts them together and Screen can only
    // brighten the sky.
    Image light(sky.size());
    Chance chance(seed);
    const Paint ray = Paint::vertical({{0, high.faded(0)},
                                       {0.45, high.faded(0.4)},
                                       {0.88, low},
                                       {0.95, low.lighter(0.55)},
                                       {1, low.faded(0)}});
    for (double x = -10; x < sky.width() + 10; x += 2) {
        const double foot =
            hem + height * (0.24 * std::sin(x / 83 + seed) + 0.1 * std::sin(x / 37 + 2 * seed));
        const double tall = height * chance.between(0.7, 1.15);
        const double strength = chance.between(0.6, 1) * (0.62 + 0.38 * std::sin(x / 121 + 3 * seed));
        light.fill(Box{x, foot - tall, 2, tall}, ray.faded(strength));
    }
    sky.paste(light.blurred(1.6, 1.5), {}, Blend::Screen);
}

void range(Image& page, double horizon, double height) {
    Chance chance(3);
    for (unsigned index = 0; index < 14; ++index) {
        const double x = index * 61 + chance.between(-14, 14);
        // Bergs are lowest in the middle, where the last factor is 0.45, and grow towards both
        // sides: with a `height` of 46, one at x 400 is at most 20.7 high, one at x 0 up to about
        // 56.
        const double tall = height * chance.between(0.6, 1) * (0.45 + std::abs(x - 400) / 520);
        berg(page, {x, horizon + chance.between(0, 5)}, {tall * chance.between(1.7, 2.4), tall}, index);
    }
}

Image iceBlock(Size size, unsigned seed) {
    Image block = Image::of(Path::rounded({0, 0, size.width, size.height}, 4),
                            Paint::linear({0, 0}, {1, 1}, {{0, 0x48B8F4}, {0.5, 0x1C6CD4}, {1, 0x1440A0}}));
    return shined(block, Chance(seed).between(0.3, 0.7), 0.35)
        .beveled({.width = 2.5, .light = 0.8, .shade = 0.15});
}

Image rounded(const Image& snow) {
    return snow.silhouette(WHITE).innerShadowed({1.6, {-0.5, -2.2}, SNOW_SHADE}).outlined(1, 0x3468B8);
}

}  // namespace

void berg(Image& image, Point foot, Size size, unsigned seed) {
    Chance chance(seed + 20);
    const Box box{foot.x - size.width / 2, foot.y - size.height, size.width, size.height};
    // The ranges keep the corners in order from left to right (up to 0.28, 0.38 to 0.58, 0.66,
    // from 0.72), so the outline cannot cross itself.
    const Point peak = box.at(chance.between(0.38, 0.58), 0);
    const Point left = box.at(chance.between(0.16, 0.28), chance.between(0.3, 0.55));
    const Point right = box.at(chance.between(0.72, 0.84), chance.between(0.25, 0.5));
    const Point saddle = box.at(0.66, 0.44);
    const Point knee = box.at(chance.between(0.42, 0.56), 0.55);
    image.fill(Path::polygon({box.at(0, 1), left, peak, saddle, right, box.at(1, 1)}),
               Paint::vertical({{0, 0x7CB4F4}, {1, 0x2C5CC0}}));
    image.fill(Path::polygon({box.at(0, 1), left, peak, knee, box.at(0.4, 1)}),
               Paint::vertical({{0, 0xF4FFFF}, {1, 0x74C4F4}}));
    image.fill(Path::polygon({saddle, right, box.at(0.74, 0.75), box.at(0.58, 1)}),
               Paint::vertical({{0, 0xDCFCFF}, {1, 0x54A0E8}}));
    image.fill(Path::polygon({left, box.at(0.3, 0.7), box.at(0.2, 1), box.at(0.32, 1), box.at(0.36, 0.62)}),
               Color{0x3C84DC, 0.35});
}

Image landscape(Size size, double shore) {
    const double horizon = shore - 14;
    Image page(size, SNOW);
    page.fill(Box{0, 0, size.width, horizon},
              Paint::vertical({{0, 0x061448}, {0.55, 0x0C3C8C}, {1, 0x2C98D0}}));
    specks(page, {0, 0, size.width, horizon}, {static_cast<int>(horizon), 0.4, 1.2, WHITE, 2});
    const double height = std::min(horizon, 190.0);
    curtain(page, height * 0.4, height * 0.6, 0xFF4CC0, 0x6A3CFF, 4);
    curtain(page, height * 0.62, height * 0.75, 0x2CFF9C, 0x14B8E0, 1);
    // The sea reaches 10 below `shore` and the snow's edge sinks at most 3.8 below it, so no gap
    // opens between them.
    page.fill(Box{0, horizon, size.width, 24}, Paint::vertical({{0, 0x2CB8C8}, {0.6, 0x0C4CA0}}));
    range(page, horizon, 46);
    Path field = Path().moveTo({-10, size.height + 10});
    for (double x = -10; x < size.width + 20; x += 10) {
        field.lineTo({x, shore + 2.2 * std::sin(x / 31) + 1.6 * std::sin(x / 13)});
    }
    field.lineTo({size.width + 10, size.height + 10});
    return page.stroke(field, 0x8CE8FF, 3).fill(field, SNOW);
}

Image home(Size size) {
    // Painted at full STAGE size and then cropped from the top left, so a smaller picture matches
    // the same part of the game page and the holes stay in place.
    Image page = landscape(STAGE, SHORE);
    for (const int side : {-1, 1}) {
        // `surface` in the seal show cuts the seals off along an ellipse of this same 92 by 15, so
        // the two sizes must change together.
        const Box hole = Box::around(holeAt(side), {92, 15});
        page.fill(Path::ellipse(hole.inset(-4, -2)), Paint::vertical({{0, 0x6CB4F0}, {1, 0xC8E8FF}}));
        page.fill(Path::ellipse(hole.moved({0, 1})), Paint::vertical({{0, 0x082868}, {1, 0x1C8CDC}}));
        page.stroke(Path::ellipse(hole.inset(22, 5).moved({0, 2})), WHITE.faded(0.45), 1);
    }
    return page.cropped({0, 0, size.width, size.height});
}

void snowflake(Image& image, Point centre, double radius, Color color) {
    const Path arm = Path::svg("M0 0V-10M0 -4L-2.6 -6.4M0 -4L2.6 -6.4M0 -7.2L-1.7 -8.9M0 -7.2L1.7 -8.9");
    Path flake;
    for (int turn = 0; turn < 6; ++turn) {
        flake.add(arm.rotated(60 * turn + centre.x));
    }
    image.stroke(flake.scaled(radius / 10).moved(centre), color, radius / 9);
}

Image snowedOn(const Image& image, double depth) {
    const Image roomy = image.padded(depth + 4);
    const double width = roomy.width();
    Image cap = roomy.silhouette(WHITE);
    // Erasing a copy of the shape pushed down by about `depth` leaves only what lies just under an
    // upper edge. The sines vary the push between 0.45 and 1.55 of `depth`, 3.15 to 10.85 for a
    // depth of 7, which makes the snow's lower rim uneven.
    cap.paste(warped(roomy,
                     [&](Point at) {
                         return Point{0, depth * (1 + 0.35 * std::sin(at.x * width / 3.4) +
                                                  0.2 * std::sin(at.x * width / 7.7))};
                     }),
              {}, Blend::Erase);
    // Snow slides off what is steep, and none falls on the lower half.
    cap = cap.blurred(1.3);
    // Masking the cap with a copy of itself squares its alpha: 0.9 only drops to 0.81, but 0.3
    // falls to 0.09, which thins out the faint slivers on steep sides.
    cap.mask(Paint::vertical({{0.36, BLACK}, {0.44, CLEAR}})).mask(Image(cap));
    return Image(roomy).draw(rounded(cap.outlined(2, WHITE)), roomy.centre() - Point{0, 1});
}

void snowLedge(Image& image, Point left, double width, double icicles, unsigned seed) {
    Chance chance(seed);
    for (double x = 6; x < width - 6; x += chance.between(6, 17)) {
        // Squaring the draw makes short icicles the more common: 0.5 gives 0.475 of `icicles`.
        // With `icicles` 0, spikes 5 high still remain.
        const double length = icicles * (0.3 + 0.7 * std::pow(chance.between(0, 1), 2));
        const Path spike = Path::polygon({{-3.4, 0}, {3.4, 0}, {0, length + 5}}).moved(left + Point{x, 2});
        image.stroke(spike, 0x2460C0, 1.8).fill(spike, Paint::horizontal({{0.2, WHITE}, {1, 0x6CC8F8}}));
    }
    Image bank(width + 16, 32);
    bank.fill(Path::rounded({6, 10, width + 4, 9}, 4.5), WHITE);
    for (double x = 18; x < width; x += chance.between(10, 22)) {
        bank.fill(Path::ellipse(Box::around({x, chance.between(14, 17)},
                                            {chance.between(20, 30), chance.between(10, 14)})),
                  WHITE);
    }
    image.draw(rounded(bank), left + Point{width / 2, 0});
}

void iceWall(Image& page, const Title& title) {
    constexpr Size BLOCK{70, 37};
    const Box area = title.reelArea();
    const double top = area.y - 8;
    page.fill(Box{0, top, STAGE.width, STAGE.height}, DEEP);
    unsigned seed = 0;
    for (double y = top; y < STAGE.height; y += BLOCK.height) {
        for (double x = -BLOCK.width / 2 - 20; x < STAGE.width; x += BLOCK.width) {
            page.paste(iceBlock({BLOCK.width - 1.5, BLOCK.height - 1.5}, ++seed), {x, y});
        }
    }
    mountReels(page, title, {.body = {}, .rim = GLACIER, .rimWidth = 3, .radius = 12});
    // Comes after the reels, since the longest icicles end 24 below `top`, which is 16 inside the
    // reel area.
    snowLedge(page, {-10, top}, STAGE.width + 20, 17, 2);
}

// The measures belong to a letter size of 80, and `sized` is applied last to the finished style.
// Fields that a caller changes afterwards, as `royal` does, no longer pass through it.
Lettering chubby(double size, const Paint& face) {
    return Lettering{.font = Typeface::Chewy,
                     .size = 80,
                     .face = face,
                     .edge = WHITE,
                     .edgeWidth = 3,
                     .rim = DEEP,
                     .rimWidth = 2.4,
                     .bevel = 3.4,
                     .shadow = Shadow{2, {0, 3}, DEEP.faded(0.55)},
                     .tracking = 4}
        .sized(size);
}

}  // namespace quenzy::baker::ice
