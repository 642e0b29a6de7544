/*
 * Paints the temple's scenery as images built up from back to front. The desert places its
 * pyramids, figures and dunes by their distance from the bottom edge, so a taller view only gains
 * sky. The wall and the column draw on one table of signs, and the brazier paints a single frame
 * of fire for the beat it is given. Random choices come from generators seeded inside each call,
 * so nothing carries over between calls.
 */
#include "Tarnekh/Temple.hpp"

namespace quenzy::baker::temple {

namespace {

constexpr Color FAR_SHADOW = 0x2A0E38;
// Rows of writing step through these names five at a time, so their count must not be a multiple
// of five: twelve names all turn up before one repeats, while ten would yield only two of them.
constexpr std::array SIGNS{"eye-of-horus", "egyptian-bird",     "hieroglyph-y", "ibis",
                           "gold-scarab",  "zigzag-hieroglyph", "bastet",       "hieroglyph-legs",
                           "lotus",        "egyptian-walk",     "feather",      "egyptian-profile"};

// The lit face turns towards the glow at x 400, so a pyramid left of the middle is bright on its
// right. An apex at x 212, 52 above the ground, gives a half base of 59.8 and a corner 17.9 to the
// right.
void farPyramid(Image& view, Point apex, double ground, double haze) {
    const double half = (ground - apex.y) * 1.15;
    const double sunward = apex.x < STAGE.width / 2 ? 1 : -1;
    const Point corner{apex.x + sunward * half * 0.3, ground};
    const Path whole = Path::polygon({apex, {apex.x - half, ground}, {apex.x + half, ground}});
    const Color air = 0xE8703C;
    Image stone(view.size());
    stone.fill(whole, Paint::vertical(
                          {{0, Color{0x40164A}.mixed(air, haze)}, {1, Color{0x6A2440}.mixed(air, haze)}}));
    stone.fill(Path::polygon({apex, corner, {apex.x + sunward * half, ground}}),
               Paint::vertical({{0, 0xFFC868}, {1, Color{0xC8542C}.mixed(air, haze)}}));
    const Path courses = repeated(Box{apex.x - half, apex.y, 2 * half, 0.7}, {0, 4.5}, 24);
    // Atop keeps the courses on the stone, which is why the pyramid has a layer of its own;
    // straight on the view they would cross the sky.
    view.paste(stone.fill(courses, FAR_SHADOW.faded(0.25), Blend::Atop));
}

// The crest is written with y 0 at the bottom edge, so -26 means 26 above it. It must span the
// stage's whole width, because only the two bottom corners are added.
void dune(Image& view, std::string_view crest, const Paint& sand) {
    const Path line = Path::svg(crest).moved({0, view.height()});
    view.fill(Path(line).lineTo({STAGE.width, view.height()}).lineTo({0, view.height()}), sand);
    view.stroke(line, Color{0xFFC070, 0.6}, 0.9);
}

// The foot is centred on the origin and the tip points up, ready to be moved into place. The belly
// sways 0.3 of a phase apart from the tip, which bends the flame.
Path flame(double width, double height, double phase) {
    const double lean = width * 0.34 * wave(phase);
    const double belly = width * 0.3 * wave(phase + 0.3);
    Path path = Path().moveTo({-width * 0.4, 0});
    path.curveTo({-width * 0.95, -height * 0.35}, {belly - width * 0.1, -height * 0.55}, {lean, -height});
    return path.curveTo({belly + width * 0.2, -height * 0.62}, {width * 0.95, -height * 0.35},
                        {width * 0.4, 0});
}

}  // namespace

Image desert(double height) {
    Image view(
        {STAGE.width, height},
        Paint::vertical({{0, 0x0E0838}, {0.3, 0x3C1668}, {0.58, 0xB03468}, {0.8, 0xFF8A3C}, {1, 0xFFD070}}));
    specks(view, {0, 0, STAGE.width, height * 0.45}, {130, 0.4, 1.2, WHITE, 4});
    sparkles(view, {0, 4, STAGE.width, height * 0.3}, {9, 3, 6, 0xCFE0FF, 8});
    const Paint band = Paint::vertical({{0.25, CLEAR}, {0.55, BLACK}, {0.85, CLEAR}});
    view.paste(clouds(view.size(), {170, 12}, {0xFF9A78, 0.55}, 3).mask(band));
    glow(view, Box::around({400, height - 20}, {640, 170}), Color{0xFFE090, 0.85}, Blend::Screen);
    farPyramid(view, {212, height - 66}, height - 14, 0.35);
    farPyramid(view, {598, height - 58}, height - 14, 0.4);
    farPyramid(view, {40, height - 92}, height - 10, 0.05);
    farPyramid(view, {764, height - 80}, height - 10, 0.1);
    dune(view, "M0 -26Q90 -36 190 -24Q290 -14 400 -22Q510 -32 610 -26Q700 -20 800 -28",
         Paint::vertical({{0, 0xC85A34}, {1, 0x6A2038}}));
    const auto stand = [&](std::string_view name, double size, double x, double above, double facing = 1) {
        view.draw(icon(name, size, FAR_SHADOW), {x, height - above},
                  {.stretch = {facing, 1}, .anchor = {0.5, 1}});
    };
    stand("palm-tree", 46, 166, 16, -1);
    stand("palm-tree", 32, 184, 16);
    stand("egyptian-sphinx", 36, 630, 17, -1);
    stand("palm-tree", 52, 782, 12, -1);
    for (const double x : {22, 42, 62}) {
        stand("camel", 17, x, 19);
    }
    // The figures' feet lie just below this crest, the camels' at 19 against about 20.5, so it has
    // to be painted after them to bury their bases.
    dune(view, "M0 -20Q80 -22 160 -17Q400 -10 640 -18Q720 -20 800 -15", FAR_SHADOW);
    return view;
}

Image writing(Size size, const Paint& paint, unsigned seed) {
    Image row(size);
    // Only whole signs count: 414 by 30 gives 414 / 34.5 = 12, and a row too narrow for one stays
    // blank.
    const int count = static_cast<int>(size.width / (size.height * 1.15));
    for (int index = 0; index < count; ++index) {
        row.draw(icon(SIGNS.at((seed + index * 5) % SIGNS.size()), size.height, paint),
                 row.box().at((index + 0.5) / count, 0.5));
    }
    return row;
}

Image wall(Size size) {
    constexpr double COURSE = 50;
    Image stone(size, Paint::vertical({{0, 0xC88C48}, {1, 0x9A5C28}}));
    stone.paste(clouds(size, {90, 40}, {0x5A2808, 0.4}, 2)).paste(clouds(size, {9, 7}, {0xFFE0A0, 0.16}, 5));
    const Image signs = writing({414, 30}, BLACK, 0);
    const Image carved = signs.silhouette(Color{0x4A2008, 0.7}).shadowed({0.3, {0.6, 1.1}, {0xFFE0A0, 0.55}});
    Chance chance(3);
    for (double top = 0; top < size.height; top += COURSE) {
        stone.fill(Box{0, top, size.width, 1.6}, INK.faded(0.55))
            .fill(Box{0, top + 1.6, size.width, 1.2}, WHITE.faded(0.2));
        // Starting up to one row left of the edge leaves no gap there and staggers the seams
        // between courses: an offset of 100 sets rows at -100, 314 and 728 on a wall 800 wide.
        for (double left = -chance.between(0, signs.width()); left < size.width; left += signs.width()) {
            stone.draw(carved, {left + signs.centre().x, top + COURSE / 2 + 1});
        }
    }
    return stone;
}

Image column(Size size) {
    const double width = size.width;
    const double neck = width * 0.8;
    const Box shaft{width * 0.17, neck, width * 0.66, size.height - neck};
    Image pillar(size);
    pillar.fill(shaft, 0xEBC080).paste(clouds(size, {14, 30}, {0x8A4A18, 0.3}, 6), {}, Blend::Atop);
    std::size_t sign = 0;
    for (double y = neck + shaft.width; y < size.height - width * 0.7; y += shaft.width * 0.82, ++sign) {
        const Paint paint = std::array{LAPIS_STONE, CARNELIAN, Paint(0x087C78)}.at(sign % 3);
        pillar.draw(icon(SIGNS.at(sign % SIGNS.size()), shaft.width * 0.62, paint), {width / 2, y});
    }
    Inlay capital({100, 84}, width / 100);
    capital.part(symmetric("M50 10H2Q18 36 18 82H50"), LAPIS_STONE);
    capital.stone(paired("M24 82Q20 40 8 14Q34 34 40 82Z"), TURQUOISE, 2)
        .stone(paired("M34 82Q26 44 30 14Q48 40 50 82Z"), CARNELIAN, 2);
    capital.stone(symmetric("M50 12Q32 46 42 82H50"), TURQUOISE, 2).part(Box{1, 1, 98, 11});
    pillar.draw(capital.finished(), {width / 2, neck * 0.52});
    for (const double y : {neck + 5, size.height - width * 0.42}) {
        pillar.draw(frieze({shaft.width + 4, width * 0.2}), {width / 2, y});
    }
    // A quarter of this block falls below the picture, 10 of its 40 at a width of 100, which cuts
    // off the lower round corners and leaves a flat foot.
    pillar.fill(Path::rounded({width * 0.06, size.height - width * 0.3, width * 0.88, width * 0.4}, 5),
                SOFT_GOLD);
    const Paint roundness = Paint::horizontal({{0.1, INK.faded(0.7)},
                                               {0.32, INK.faded(0)},
                                               {0.42, WHITE.faded(0.18)},
                                               {0.55, INK.faded(0)},
                                               {0.9, INK.faded(0.75)}});
    return pillar.fill(roundness, Blend::Atop).shadowed({5, {0, 0}, BLACK.faded(0.8)});
}

Image brazier(const Beat& beat, unsigned seed) {
    struct Layer {
        double scale;
        Paint paint;
    };
    const Point hearth{beat.size.width / 2, 82};
    Image fire(beat.size);
    Chance chance(seed);
    for (const auto& [scale, paint] : {Layer{1, Paint::vertical({{0, 0xE01A00}, {1, 0xFF7A00}})},
                                       Layer{0.74, Paint::vertical({{0, 0xFF8A00}, {1, 0xFFD030}})},
                                       Layer{0.46, Paint::vertical({{0, 0xFFE860}, {1, 0xFFFFF0}})}}) {
        for (const int tongue : {-2, 2, -1, 1, 0}) {
            // The generator restarts from the same seed in each frame, so a tongue keeps its
            // offset and only the beat moves it. One more draw here would also shift the embers.
            const double phase = beat.phase() + chance.between(0, 1);
            const double height = (69 - 14 * std::abs(tongue) + 7 * wave(phase + 0.2)) * scale;
            const Point foot = hearth + Point{tongue * 9 * scale, 0};
            fire.fill(flame((26 - 4 * std::abs(tongue)) * scale, height, phase).moved(foot), paint);
        }
    }
    Image frame(beat.size);
    glow(frame, Box::around(hearth - Point{0, 30}, {100, 98}),
         Color{0xFF8A20, 0.65 + 0.1 * wave(beat.phase())});
    frame.paste(fire.blurred(0.7));
    for (int ember = 0; ember < 7; ++ember) {
        // The seven embers are spaced evenly over one rise, each climbing from 34 to 76 above the
        // hearth while its radius shrinks from 1.4 towards 0.4.
        const double life = std::fmod(beat.phase() + ember / 7.0, 1);
        frame.fill(Path::circle(hearth + Point{chance.between(-28, 28), -34 - 42 * life}, 1.4 - life),
                   0xFFE080);
    }
    Inlay bowl({100, 26}, 0.8);
    bowl.part(symmetric("M50 5H7Q14 24 50 24"), GOLD.sideways(), 2.5);
    return frame.draw(bowl.finished(), hearth + Point{0, 7}).draw(frieze({76, 8}).outlined(0.7, INK), hearth);
}

}  // namespace quenzy::baker::temple
