/*
 * Builds the table of reel symbols, each put together from a figure, a motion and, for some, a
 * disc behind, a tag in front and an offset. The small helpers return closures that draw the
 * figure or disc, so building the table mostly describes pictures rather than painting them. High
 * symbols float over discs of different shapes, while the letters and numbers share one recipe and
 * differ in colour and motion. The cell behind them is a function of its own, which the chests use
 * as well.
 */
#include "Sablinor/Symbols.hpp"

namespace quenzy::baker::reef {

namespace {

constexpr Size CELL{125, 125};
// Figures and discs cast the same shadow, 1 to the right and 3 down, so that they seem lit from
// one side.
constexpr Shadow IN_WATER{2.5, {1, 3}, Color{0x02203A, 0.55}};

/// What a high symbol floats over: a disc of light in a ring, each shape of its own.
Once backing(const Path& shape, const Paint& face) {
    // Copies the shape and paint, since the caller's temporaries are gone by the time a stored
    // closure runs.
    return [=] {
        Image disc = plate(shape, {.face = face, .rimWidth = 0, .sunken = 0});
        // Atop keeps the rays inside the disc. The rim is pasted afterwards as a second plate with
        // a clear face, so that the rays do not run over it.
        rays(disc, disc.centre(), {WHITE.faded(0.22), 16, 70, 0, 0.5, Blend::Atop});
        disc.paste(plate(shape, {.face = CLEAR, .rim = PEARL_WHITE, .rimWidth = 3, .sunken = 0}));
        return disc.outlined(0.8, DEEP).shadowed(IN_WATER);
    };
}

// The bright spot sits at 0.4 of the height, a little above the middle, so a disc looks lit from
// above.
Paint lit(Color color) {
    return Paint::radial({{0, color.lighter(0.55)}, {0.6, color}, {1, color.darker(0.55)}}, {0.5, 0.4}, 0.7);
}

Once motif(std::string_view name, double size) {
    // Copies only the view of the name, not its characters, so the text has to outlive the
    // closure. String literals do.
    return [=] { return emoji(name, size).shadowed(IN_WATER); };
}

/// A one-colour motif, cast in a gradient and lit like enamel.
Once enamel(std::string_view name, double size, const Paint& paint) {
    // The outline goes on before the shadow, so that the shadow belongs to the outlined shape.
    return [=] { return icon(name, size, paint).beveled().outlined(1.4, DEEP).shadowed(IN_WATER); };
}

// A plain function without arguments, so that the streams of bubbles in the motions can take it as
// their picture.
Image airBubble() {
    return bubble(11);
}

// The only symbols without a disc: the letter stands straight on the cell. "10" has two characters
// and starts at size 92 instead of 104, and both are held to a width of 104. `letter` is captured
// as a view, so pass a literal.
SymbolArt royal(std::string_view letter, Color color, const Motion& motion) {
    const Once figure = [=] {
        const Lettering style{
            .font = Typeface::Lilita,
            .size = letter.size() > 1 ? 92.0 : 104.0,
            .face = Paint::vertical({{0, color.lighter(0.6)}, {0.5, color}, {1, color.darker(0.4)}}),
            .edge = DEEP,
            .edgeWidth = 2,
            .rim = PEARL_WHITE,
            .rimWidth = 3.5,
            .bevel = 2.6,
            .maxWidth = 104};
        return text(letter, style).shadowed(IN_WATER);
    };
    return {
        .figure = figure,
        .motion = burst(color.lighter(0.5).faded(0.7)) + motion + shine() + stream(airBubble, {0, -64}, 4),
        .offset = {0, -2}};
}

SymbolArt wild() {
    // The turn is added to the rotation that the pose already has, but the stretch is assigned and
    // replaces one set earlier. Where swell gives 1, the shark is 1.08 wide and 0.95 high, so it
    // squashes rather than grows.
    const Motion snap([](Pose& pose) {
        pose.placement.rotation += 8 * wave(pose.phase, 2);
        pose.placement.stretch = {1 + 0.08 * swell(pose.phase, 2), 1 - 0.05 * swell(pose.phase, 2)};
    });
    return {.figure = motif("shark", 104),
            .motion = burst(0xB8F4FF) + snap + shine() + stream(airBubble, {-60, -10}, 5),
            .back = backing(Path::rounded({0, 0, 116, 116}, 18), lit(0x1450B8)),
            .front = tag("WILD", RED, 44, 106),
            .offset = {0, -8}};
}

SymbolArt scatter() {
    // Works from the pose's current position, so the light stays on the pearl while the figure
    // moves. Size and alpha both follow swell, so the sparkle shrinks to nothing and the glow
    // fades out where it gives 0.
    const Motion gleam([](Pose& pose) {
        const Point pearl = pose.at + Point{0, -2};
        glow(pose.before, pearl, 26 + 10 * swell(pose.phase, 2), WHITE.faded(0.5 * swell(pose.phase, 2)),
             Blend::Screen);
        sparkle(pose.before, pearl + Point{9, -8}, 18 * swell(pose.phase, 2), PEARL_WHITE, 90 * pose.phase);
    });
    return {.figure =
                enamel("oyster-pearl", 92, Paint::vertical({{0, 0xFFE6F4}, {0.5, 0xE890C0}, {1, 0x8A3A78}})),
            .motion = halo(0xFFE0F8) + pulse(0.08) + gleam + twinkle(5, PEARL_WHITE),
            .back = backing(Path::star({58, 58}, 60, 46, 12), lit(0xC02A80)),
            .front = tag("SCATTER", Paint::vertical({{0, 0xFFB020}, {1, 0xD86A00}}), 44, 118),
            .offset = {0, -10}};
}

// Kept under the key "horse" in the table, not under this function's name. Its diamond, like the
// other discs, is laid out around the point (58, 58).
SymbolArt seahorse() {
    return {
        .figure = enamel("seahorse", 98, Paint::vertical({{0, 0xFFE070}, {0.55, 0xFF9A20}, {1, 0xB84A08}})),
        .motion = halo(0xFFE8A0) + bounce(9).times(2) + sway(8, {0.5, 0.2}) + stream(airBubble, {0, -66}, 5),
        .back = backing(Path::svg("M58 0L116 58L58 116L0 58Z"), lit(0x0E9A8A))};
}

SymbolArt fish() {
    return {.figure = motif("tropical-fish", 96),
            .motion = hover({6, 3}).times(2) + sway(10) + shine(0.5) + stream(airBubble, {18, -64}, 5),
            .back = backing(Path::circle({58, 58}, 56), lit(0x2AA0E8))};
}

SymbolArt anchor() {
    // The disc is only 104 high, so it starts at y 6 to keep its middle at 58: 6 + 104 / 2.
    return {.figure = enamel("anchor", 92, Paint::vertical({{0, 0xF0F4FF}, {0.5, 0xA8B4C8}, {1, 0x4A5468}})),
            .motion = sway(16, {0.5, 0.06}) + shine() + twinkle(3, FOAM),
            .back = backing(Path::rounded({0, 6, 116, 104}, 52), lit(0x2A6AD8))};
}

SymbolArt shell() {
    return {.figure = motif("spiral-shell", 96),
            .motion = halo(0xFFD8C8) + spin(-24).times(1) + pulse(0.1) + shine() + twinkle(4),
            .back = backing(
                Path::svg("M58 0C100 0 116 30 116 58C116 96 90 116 58 116C26 116 0 96 0 58C0 30 16 0 58 0Z"),
                lit(0xE85A70))};
}

// 72 degrees is a fifth of a full turn, which brings a five-armed shape back onto itself, so the
// spin can repeat without a visible jump.
SymbolArt star() {
    return {.figure = enamel("sea-star", 94,
                             Paint::radial({{0, 0xFFE880}, {0.5, 0xFF8A30}, {1, 0xC03A10}}, {0.5, 0.5}, 0.6)),
            .motion = halo(0xFFF0A0) + spin(72) + jelly(0.08) + twinkle(5),
            .back = backing(Path::star({58, 58}, 60, 50, 5), lit(0x7A40D8))};
}

}  // namespace

// Both sides end in the same dark blue and the light lies near the middle, which makes the strip
// look round like a drum.
Image cell(Size size) {
    return Image(size.width, size.height,
                 Paint::horizontal({{0, 0x0B4E78}, {0.3, 0x2FA8CC}, {0.55, 0x4CC4DC}, {1, 0x0B4E78}}));
}

// The keys are the names by which the rules page picks its pictures. The map sorts by key, so the
// order of the rows has no effect, and a key given twice would keep just one entry. Each call
// builds a new map.
std::map<std::string, SymbolArt> symbols() {
    return {
        {"shark", wild()},
        {"scatter", scatter()},
        {"horse", seahorse()},
        {"fish", fish()},
        {"anchor", anchor()},
        {"shell", shell()},
        {"star", star()},
        {"ace", royal("A", 0xF0304A, pulse(0.12).times(2))},
        {"king", royal("K", 0x9A48F0, flip())},
        {"queen", royal("Q", 0x18B8A0, sway(10).times(2))},
        {"jack", royal("J", 0x2A7AF0, bounce(8).times(2))},
        {"ten", royal("10", 0x3CC03C, jelly())},
        {"nine", royal("9", 0xF07A18, sway(9, {0.5, 0.9}).times(2))},
    };
}

}  // namespace quenzy::baker::reef
