/*
 * Describes the symbols of the reels and the papyrus behind them. symbols() maps a key to a
 * SymbolArt, which joins a figure, its motion and, for the high symbols, a plaque behind and
 * sometimes a word in front. Figures that change shape are drawn as a function of the phase, and
 * held() often drives the figure and its effects together, so that they peak and settle at the
 * same time. The letters and numbers share one builder, royal(), and have no plaque.
 */
#include "Tarnekh/Symbols.hpp"

#include "Tarnekh/Figures.hpp"

namespace quenzy::baker::temple {

namespace {

constexpr Size CELL{122, 122};
constexpr Shadow ON_PAPYRUS{2, {0.5, 2.5}, {0x3A1400, 0.6}};
constexpr Shadow ON_PLAQUE{1.8, {0.5, 2}, BLACK.faded(0.6)};
constexpr Paint EVENING = Paint::vertical({{0, 0x1A0C58}, {0.4, 0x9A2A78}, {0.7, 0xFF8A3C}, {1, 0xFFD070}});
constexpr Paint NOON = Paint::vertical({{0, 0x1668D0}, {0.7, 0x8FE0F5}, {1, 0xFFF0C0}});
constexpr Paint MAGENTA = Paint::vertical({{0, 0xFFA0D8}, {0.45, 0xE82C98}, {1, 0x800850}});
constexpr Paint ROSE = Paint::radial({{0, 0xFF9AB8}, {0.5, 0xD8347C}, {1, 0x5A0838}}, {0.5, 0.4}, 0.7);
constexpr Paint EMERALD = Paint::radial({{0, 0x9CE860}, {0.45, 0x1C9438}, {1, 0x04301C}}, {0.5, 0.45}, 0.65);

/// What a high symbol stands on. Each has an outline of its own.
Once plaque(const Path& shape, const Paint& face) {
    // The returned function runs after this call is over, so it captures copies of the shape and
    // the paint.
    return [=] {
        Image slab = plate(shape, {.face = face, .rimWidth = 0, .sunken = 0});
        // The rays are blended Atop to stay on the slab. The rim follows as a second plate with a
        // clear face, so that it lies over their ends.
        rays(slab, slab.box().at(0.5, 0.42), {WHITE.faded(0.26), 20, 78, 4, 0.5, Blend::Atop});
        slab.paste(plate(shape, {.face = CLEAR, .rimWidth = 4, .sunken = 0}));
        return slab.outlined(0.8, INK).shadowed(ON_PAPYRUS);
    };
}

/// A figure that is drawn anew for each frame, with its shadow on the plaque.
SymbolArt relief(const std::function<Image(double)>& draw, const Motion& motion, const Once& back,
                 Point offset = {}, const Once& front = {}) {
    return acting([=](double phase) { return draw(phase).shadowed(ON_PLAQUE); }, motion, back, front, offset);
}

/// Rises from 0 to 1, stays, and is back at 0 when the phase ends.
double held(double phase) {
    // Between 0.25 and 0.72 the first ramp is full and the second has not begun, which gives 1. At
    // the end both are full and cancel out, so whatever is driven by this starts and ends at rest.
    return ramp(phase, 0, 0.25) - ramp(phase, 0.72, 1);
}

// The letters are kept as a view, so their text must outlive the returned function, as a literal
// does.
Once word(std::string_view letters, const Paint& face) {
    return [=] {
        Image layer(CELL);
        // "WILD" has four letters and gets 88, "SCATTER" gets 110. The caption is held to 18 less
        // than that, 70 or 92, which keeps it off the round ends.
        const Size size{letters.size() > 4 ? 110 : 88, 25};
        layer.draw(plate(size, {.face = face, .rimWidth = 2.2, .radius = 12.5})
                       .outlined(0.8, INK)
                       .shadowed(ON_PLAQUE),
                   {61, 106});
        write(layer, letters, {61, 106}, caption(19).within(size.width - 18));
        return layer;
    };
}

SymbolArt wild() {
    const Motion gaze([](Pose& pose) {
        for (const double side : {-1, 1}) {
            // The offset grows with the figure's scale, so the sparkles stay on the eyes while the
            // figure pulses.
            const Point eye = pose.at + Point{9 * side, -11} * pose.placement.scale;
            sparkle(pose.before, eye, 20 * held(pose.phase), 0x80FFF0, 90 * pose.phase * side);
        }
    });
    return {.figure = [] { return pharaoh(104).shadowed(ON_PLAQUE); },
            .motion = halo(0xFFB030) + burst(0xFFF0A0) + pulse(0.1) + shine() + gaze + twinkle(3),
            .back = plaque(Path::rounded({0, 0, 114, 114}, 8), RUBY),
            .front = word("WILD", LAPIS_STONE),
            .offset = {0, -3}};
}

SymbolArt scatter() {
    const Motion beam([](Pose& pose) {
        const Point gap = pose.at + Point{0, -21};
        // The same curve lifts the capstone below, so the light is strongest while the gap is
        // widest.
        const double open = held(pose.phase);
        rays(pose.behind, gap, {Color{0xFFF6C0, open}, 14, 130, pose.phase * 360 / 7});
        glow(pose.before, Box::around(gap, {110, 26}), WHITE.faded(open), Blend::Screen);
        sparkle(pose.before, gap, 26 * open, 0xFFF2B8, 45 * wave(pose.phase));
    });
    const Once sky = plaque(Path::svg("M0 112V46Q0 0 57 0Q114 0 114 46V112Z"), EVENING);
    return relief([](double phase) { return pyramid(100, held(phase)); }, beam + twinkle(4), sky, {0, 2},
                  word("SCATTER", CARNELIAN));
}

/// Three rows of waves across a cell, which move on by one crest as `phase` runs from 0 to 1.
Image waves(double phase) {
    Image layer(CELL);
    for (int row = 0; row < 3; ++row) {
        // A row starts between -44 and -24 and is 180 long, so it covers the cell's 122 at any
        // shift. The shift wraps after 20, the width of one crest, and the jump can't be seen. The
        // 0.4 sets the rows out of step.
        const Point start{-44 + 20 * std::fmod(phase + 0.4 * row, 1), 94 + 6 * row};
        // The sides and the foot of the shape lie outside the cell, the highest foot at 124, so
        // the white stroke shows along the crests alone.
        Path crests = Path().moveTo(start + Point{0, 30}).lineTo(start);
        for (int crest = 1; crest < 10; ++crest) {
            crests.quadTo(start + Point{20 * crest - 10, 8}, start + Point{20 * crest, 0});
        }
        crests.lineTo(start + Point{180, 30});
        layer.fill(crests, Color{0x20B8E0}.mixed(0x0A3C9C, row / 2.0)).stroke(crests, WHITE.faded(0.8), 1);
    }
    return layer;
}

SymbolArt river() {
    constexpr Box BAY{4, 7, 114, 108};
    const auto sailing = [=](double phase) {
        Image scene(CELL);
        // The strokes and waves run a whole number of times in one phase, 3 and 4, so that the end
        // meets the beginning.
        scene.draw(barge(98, 3 * phase).shadowed(ON_PLAQUE), {61, 63}, {.rotation = 6 * wave(phase, 2)});
        // The waves are pasted over the hull, which makes the barge sit in the water. The inset of
        // 4 matches the plaque's rim and leaves it uncovered; the corner shrinks with it, from 24
        // to 20.
        return scene.paste(waves(4 * phase).clip(Path::rounded(BAY.inset(4), 20)));
    };
    return acting(sailing, shine(0.4) + twinkle(3), plaque(Path::rounded(BAY, 24), NOON));
}

SymbolArt jackal() {
    // Subtracting from the rotation keeps what other motions have put there. The jaws open by the
    // same curve, so head and voice move as one.
    const Motion howl([](Pose& pose) { pose.placement.rotation -= 11 * held(pose.phase); });
    const auto soul = [] { return icon("ankh", 17, 0xB0FFF0).rotated(45).glowing(3, 0x30FFD0); };
    return relief([](double phase) { return anubis(100, held(phase)); },
                  halo(0x60FFE0) + howl + stream(soul, {0, -70}, 5),
                  plaque(Path::svg("M2 0H112L106 12L114 112H0L8 12Z"), AMETHYST), {1, 1});
}

SymbolArt goddess() {
    const auto petal = [] { return icon("lotus", 18, PEARL).outlined(0.8, 0xD8347C); };
    const auto winking = [](double phase) {
        // The eye closes from 0.3 to 0.42, stays shut until 0.58 and is open again at 0.7.
        return hathor(104, ramp(phase, 0.3, 0.42) - ramp(phase, 0.58, 0.7));
    };
    return relief(winking, halo(0xFFE0F0) + sway(6, {0.5, 0.9}) + shine(0.4) + stream(petal, {0, 70}, 4),
                  plaque(symmetric("M50 0Q18 6 0 28C-12 48 -6 90 14 112H50"), ROSE));
}

SymbolArt royal(std::string_view letter, const Paint& enamel, std::string_view charm, Point charmAt,
                const Motion& motion) {
    const Once figure = [=] {
        const Lettering style{.font = Typeface::Caesar,
                              .size = 104,
                              .face = enamel,
                              .edge = INK,
                              .edgeWidth = 2,
                              .rim = SOFT_GOLD,
                              .rimWidth = 3,
                              .bevel = 2.4,
                              .tracking = 1,
                              .maxWidth = 98};
        const Path shape = textPath(letter, style);
        Image image(CELL);
        // The charm is drawn before the letter and so lies behind it.
        image.draw(icon(charm, 40, SOFT_GOLD).beveled({.width = 1}).outlined(1.3, 0x5A2C08), charmAt);
        // Moving the shape's own centre to (0, 0) puts a narrow "J" and a wide "10" on the same
        // spot of the cell.
        image.draw(emblem(shape.moved(shape.bounds().centre() * -1), style).outlined(0.9, 0x5A2C08),
                   {61, 60});
        return image.shadowed(ON_PAPYRUS);
    };
    // The glow takes its colour from the second stop, so an enamel needs at least two.
    const Color light = enamel.stops()[1].color;
    return {figure, halo(light.lighter(0.35)) + burst(WHITE.faded(0.8)) + motion + shine() + twinkle(4)};
}

}  // namespace

Image papyrusCell(Size size) {
    Image cell(size, Paint::horizontal({{0, 0xD8AA62}, {0.3, 0xF6E2B0}, {0.55, 0xFCF0CC}, {1, 0xD8AA62}}));
    // A fixed seed gives the same fibres at each run. The braces of the Box also fix the order in
    // which the numbers are drawn, left to right; plain call brackets would not.
    Chance chance(7);
    for (int fibre = 0; fibre < 70; ++fibre) {
        const Color color = fibre % 2 == 0 ? Color{0x9A6420, 0.07} : WHITE.faded(0.12);
        cell.fill(Box{chance.between(0, size.width), 0, chance.between(0.5, 2), size.height}, color);
    }
    return cell;
}

std::map<std::string, SymbolArt> symbols() {
    // With equal radii a star of four points becomes an octagon. The turn of 22.5 degrees, half of
    // one side's 45, lays a flat side on top.
    const Path octagon = Path::star({}, 61, 61, 4).rotated(22.5);
    return {
        {"tarnekh", wild()},
        {"scatter", scatter()},
        {"barge", river()},
        {"anubis", jackal()},
        {"hathor", goddess()},
        {"horus", relief([](double phase) { return falcon(104, swell(phase, 2)); },
                         halo() + burst() + hover({0, -3}), plaque(Path::circle({}, 57), ORANGE))},
        {"scarab",
         relief([](double phase) { return scarab(100, held(phase) * (0.9 + 0.1 * wave(phase, 5))); },
                halo(0xE0FF90) + hover({2, 2}) + twinkle(4), plaque(octagon, EMERALD))},
        {"ace", royal("A", RED, "eye-of-horus", {94, 30}, pulse(0.12).times(2))},
        {"king", royal("K", VIOLET, "egyptian-bird", {96, 62}, flip())},
        {"queen", royal("Q", TEAL, "lotus", {30, 88}, sway(10).times(2))},
        {"jack", royal("J", BLUE, "bastet", {36, 46}, bounce(8).times(2))},
        {"ten", royal("10", GREEN, "feather", {96, 92}, jelly())},
        {"nine", royal("9", MAGENTA, "ibis", {92, 82}, sway(9, {0.5, 0.9}).times(2))},
    };
}

}  // namespace quenzy::baker::temple
