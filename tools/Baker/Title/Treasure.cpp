/*
 * Draws coins, gems and a crown from paths and gradients, each at a fixed working size that is
 * scaled to the size asked for. A coin is the base of most of it: `turned` squeezes its face and
 * adds the milled edge, `lying` does the same about the level axis, and `stack`, `heap` and
 * `tossCoins` lay out such coins. Whatever looks random comes from a seeded `Chance`.
 */
#include "Baker/Title/Treasure.hpp"

#include "Baker/Kit/Chance.hpp"
#include "Baker/Kit/Lettering.hpp"
#include "Baker/Kit/Plates.hpp"

namespace quenzy::baker::treasure {

namespace {

constexpr Color TARNISH = 0x6A3004;
constexpr Paint POLISHED =
    Paint::linear({0.15, 0}, {0.85, 1},
                  {{0, 0xFFFBD0}, {0.3, 0xFFD83C}, {0.55, 0xF0A010}, {0.75, 0xFFD040}, {1, 0xC87408}});
constexpr Paint MILLED =
    Paint::vertical({{0, 0x9C5204}, {0.28, 0xFFE680}, {0.5, 0xE09410}, {0.8, 0x9C5204}, {1, 0xC87C10}});
/// Of a coin, as a share of its diameter.
constexpr double THICKNESS = 0.13;
/// How far a lying coin is turned away from the eye.
constexpr double LYING = 66;
// Every thirteenth coin of a heap carries a gem.
constexpr int COINS_PER_GEM = 13;
constexpr std::array<Color, 4> GEM_COLORS{0xF0204A, 0x20A8FF, 0x20D060, 0xC050FF};

/// Turned about its level axis instead, with the lettering upright.
Image lying(const Image& coin, double degrees) {
    // `turned` squeezes from side to side only, so the coin is laid on its side first and set
    // upright again afterwards. That leaves it squeezed from top to bottom.
    return turned(coin.rotated(-90).trimmed(), degrees).rotated(90).trimmed();
}

Image crownBody() {
    const Path tines = Path::svg(
        "M36 128L14 50Q40 84 54 82Q62 66 58 34Q78 72 84 70Q96 54 100 18Q104 54 116 70Q122 72 142 34"
        "Q138 66 146 82Q160 84 186 50L164 128Q100 112 36 128Z");
    Image body(200, 150);
    // The red lining shows between the tines. It is erased from 118 down, so that it does not hang
    // out below the crown.
    body.fill(Path::ellipse({36, 44, 128, 96}), RUBY).erase(Box{0, 118, 200, 32});
    // The crop returns the outlined tines to 200 x 150, so that they and the lining share the
    // coordinates that `crown` uses too.
    return body.paste(Image(200, 150)
                          .fill(tines, GOLD)
                          .beveled({.width = 6})
                          .outlined(1.5, TARNISH)
                          .cropped({2, 2, 200, 150}));
}

}  // namespace

Image coin(double diameter) {
    // Struck large and scaled, so that every size has the same relief.
    constexpr double DIE = 150;
    const Point centre{DIE / 2, DIE / 2};
    Image image = Image::of(Path::circle({}, DIE / 2), POLISHED).beveled({.width = 5});
    const Paint field = Paint::radial({{0, 0xFFDC50}, {0.7, 0xF5A814}, {1, 0xD98408}}, {0.4, 0.35}, 0.7);
    image.draw(Image::of(Path::circle({}, 59), field).innerShadowed({2.5, {1.5, 3}, TARNISH.faded(0.85)}),
               centre);
    // 36 beads, 10 degrees apart, close the circle. A radius of 67 puts them midway between the
    // field, which ends at 59, and the rim at 75.
    for (int bead = 0; bead < 36; ++bead) {
        image.fill(Path::circle(centre + polar(67, bead * 10), 1.7), TARNISH.faded(0.4));
    }
    const Lettering relief{.face = POLISHED,
                           .edge = TARNISH.faded(0.7),
                           .edgeWidth = 1.5,
                           .bevel = 4,
                           .shadow = Shadow{1.5, {1.5, 3}, TARNISH.faded(0.8)}};
    image.draw(
        emblem(Path::svg("M-30 17L-39 -22L-17 -4L0 -35L17 -4L39 -22L30 17ZM-30 22H30V31H-30Z"), relief),
        centre);
    // The stroke is 2 wide on a radius of 74, so it covers 73 to 75 and is not cut off by the edge
    // of the image.
    return image.stroke(Path::circle(centre, DIE / 2 - 1), TARNISH.faded(0.8), 2)
        .resized({diameter, diameter});
}

Image turned(const Image& coin, double degrees) {
    // At 90 degrees the cosine is 0; the minimum keeps a sliver of the coin instead of a stretch
    // by nothing.
    const double width = std::max(std::abs(std::cos(radians(degrees))), 0.03);
    // Past 90 degrees the edge changes sides. A coin 100 wide has a depth of 11.3 at 60 degrees
    // and of -11.3 at 120. The stretch itself stays positive, so the emblem is never mirrored.
    const double side = std::cos(radians(degrees)) < 0 ? -1 : 1;
    const double depth = coin.width() * THICKNESS * std::sin(radians(degrees)) * side;
    Image edge = coin.silhouette(MILLED);
    for (int groove = 1; groove < 24; ++groove) {
        // Equal angles around the rim, seen from the side: the grooves crowd together at top and
        // bottom and lie widest apart in the middle, where groove 12 falls.
        const double y = coin.height() * (1 - std::cos(PI * groove / 24)) / 2;
        edge.fill(Box{0, y, coin.width(), coin.height() / 70.0}, TARNISH.faded(0.45), Blend::Atop);
    }
    // Squeezed face and edge together are at most 1.0084 times as wide as the coin. For one of 150
    // that is 151.3, which the margin of 4 covers.
    Image image(coin.width() + 4, coin.height());
    // One layer for each pixel of depth and one more, so the edge has no gaps and a coin seen from
    // the front still gets a layer.
    const int layers = static_cast<int>(std::abs(depth) * Image::DENSITY) + 1;
    for (int layer = 0; layer < layers; ++layer) {
        // The layers run from the far side towards the face, which is drawn last, half the depth
        // to the other side of the centre.
        image.draw(edge, image.centre() + Point{depth * (0.5 - 1.0 * layer / layers), 0},
                   {.stretch = {width, 1}});
    }
    return image.draw(coin, image.centre() - Point{depth / 2, 0}, {.stretch = {width, 1}});
}

Image stack(double diameter, int count) {
    const Image one = lying(coin(diameter), LYING).outlined(0.5, TARNISH);
    const double pitch = diameter * THICKNESS;
    // Each coin above the first adds only its thickness. Five coins of diameter 40 rise 4 x 5.2 =
    // 20.8 above the height of one.
    Image image(diameter * 1.2, one.height() + pitch * (count - 1));
    // Seeded with the count, so stacks of the same count lean the same way.
    Chance chance(count);
    for (int level = 0; level < count; ++level) {
        // Anchored at the bottom middle and drawn upwards, so that each coin covers the one below
        // it. The sideways shift stays within 0.05 of a diameter around the middle of the image.
        image.draw(one, {diameter * chance.between(0.55, 0.65), image.height() - pitch * level},
                   {.anchor = {0.5, 1}});
    }
    return image;
}

Image heap(Size size, double coinDiameter, unsigned seed) {
    const Image face = coin(coinDiameter);
    // The few poses are prepared once and reused, which saves turning and shading a coin for each
    // one laid.
    std::vector<Image> poses;
    for (const double degrees : {25.0, 45.0, 56.0, LYING}) {
        poses.push_back(lying(face, degrees).shadowed({1.6, {0, 2}, 0x401400}));
    }
    Image image(size);
    Chance chance(seed);
    int laid = 0;
    // Rows go from the back to the front, and the last ones may run past the bottom edge, so the
    // mound has no gap there.
    for (double y = coinDiameter * 0.6; y < size.height + coinDiameter / 4; y += coinDiameter * 0.27) {
        // Each layer sinks a little into the shade of those laid after it.
        image.fill(Box{0, y - coinDiameter * 0.4, size.width, size.height},
                   Paint::vertical({{0, TARNISH.faded(0)}, {0.15, TARNISH.faded(0.8)}}), Blend::Atop);
        // Widens the rows on the way down, which shapes the mound. For 400 x 200 and coins of 40,
        // the first row at y 24 reaches 3.8 to either side, a single coin; at the bottom it is
        // 172.
        const double reach = (size.width - coinDiameter * 1.4) / 2 *
                             std::min(1.0, (y - coinDiameter * 0.5) / (size.height - coinDiameter * 0.5));
        for (double x = -reach; x <= reach; x += coinDiameter * chance.between(0.55, 0.9)) {
            const Point at{size.width / 2 + x, y + chance.between(-2, 2)};
            // Coins lean outwards with their distance from the middle, with up to 20 degrees of
            // chance added.
            const double slope = 30 * x / size.width + chance.between(-20, 20);
            // The upper bound of 4 is the number of poses and has to change with it.
            image.draw(poses.at(static_cast<std::size_t>(chance.between(0, 4))), at, {.rotation = slope});
            if (++laid % COINS_PER_GEM == 0) {
                // The first gem, on coin 13, takes color 1; the fourth, on coin 52, wraps around
                // to color 0.
                const Color color = GEM_COLORS.at(laid / COINS_PER_GEM % GEM_COLORS.size());
                image.draw(gem(coinDiameter * 0.7, color), at - Point{0, coinDiameter * 0.35},
                           {.rotation = 2 * slope});
            }
        }
    }
    return image;
}

Image gem(double width, Color color) {
    struct Facet {
        std::string_view outline;
        /// From -1, black, to 1, white.
        double light;
    };
    // Outlines on a field of 100 x 84: five facets above the line at 28, four below it that meet
    // in the point at (50, 84). Neighbours share their corners, so moving one means moving the
    // others.
    constexpr std::array<Facet, 9> FACETS{{{"M0 28L20 0L27 28Z", 0.45},
                                           {"M20 0H50L27 28Z", 0.75},
                                           {"M50 0L73 28H27Z", 0.35},
                                           {"M50 0H80L73 28Z", 0.55},
                                           {"M80 0L100 28H73Z", -0.1},
                                           {"M0 28H27L50 84Z", -0.1},
                                           {"M27 28H50V84Z", 0.25},
                                           {"M50 28H73L50 84Z", -0.05},
                                           {"M73 28H100L50 84Z", -0.45}}};
    Image image(100, 84);
    for (const auto& [outline, light] : FACETS) {
        // `darker` takes a positive amount, hence the sign: a light of -0.45 becomes
        // `darker(0.45)`.
        const Color tone = light > 0 ? color.lighter(light) : color.darker(-light);
        image.fill(Path::svg(outline), Paint::vertical({{0, tone.darker(0.12)}, {1, tone.lighter(0.18)}}));
        image.stroke(Path::svg(outline), color.lighter(0.8).faded(0.7), 1.2);
    }
    return image.outlined(3, color.darker(0.7)).fitted({width, width});
}

Image crown(double width) {
    Image image = crownBody();
    const Path band = Path::svg("M32 118Q100 100 168 118Q173 130 165 142Q100 126 35 142Q27 130 32 118Z");
    // The band is cut out of its path as an image of its own, so it is put back by the centre of
    // the path's bounds.
    image.draw(Image::of(band, GOLD).beveled({.width = 4}).outlined(1.5, TARNISH), band.bounds().centre());
    const Paint nacre = Paint::radial({{0, WHITE}, {0.5, 0xFFF0D8}, {1, 0xB88C70}}, {0.38, 0.32}, 0.7);
    // The centres lie 3 or 4 above the points of the tines in `crownBody`, close enough for a
    // radius of 9 to cover them. They have to move along with that path.
    for (const Point tip : {Point{14, 47}, {58, 31}, {100, 14}, {142, 31}, {186, 47}}) {
        image.fill(Path::circle(tip, 9), nacre);
    }
    image.draw(jewel(30, GEM_COLORS[0]), {100, 86});
    // Mirrors the smaller jewels about the middle at x 100: an offset of 42 gives 58 and 142.
    for (const double side : {-1.0, 1.0}) {
        image.draw(jewel(19, GEM_COLORS[1]), {100 + 42 * side, 96});
        image.draw(jewel(13, GEM_COLORS[0]), {100 + 50 * side, 126});
        image.draw(jewel(13, GEM_COLORS[2]), {100 + 18 * side, 122});
    }
    return image.outlined(2.5, 0x3A1404).fitted({width, width});
}

void tossCoins(Image& image, std::initializer_list<Toss> coins) {
    const Image face = coin(96);
    // Bound by position, so this must follow the order of the fields in `Toss`; swapping `turn`
    // and `tilt` would still compile.
    for (const auto& [at, diameter, turn, tilt] : coins) {
        // The scale is measured on the face, because the turned image is wider by its margin: 48
        // gives 0.5. The shadow comes after the rotation, so it falls the same way whatever the
        // tilt.
        image.draw(turned(face, turn).scaled(diameter / face.width()).rotated(tilt).shadowed(), at);
    }
}

}  // namespace quenzy::baker::treasure
