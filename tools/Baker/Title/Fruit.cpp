/*
 * Draws the fruits, the bell, the seven and the star from vector paths and gradients. Apart from
 * the seven, which starts from an emblem, the pictures are built on SHEET, with parts that are
 * drawn on sheets of their own and stacked by `lay`. Parts share the sheet's coordinates and need
 * no offset when they are pasted, and the order of the calls decides what covers what. `finished`
 * comes last and turns the drawing into a picture of the requested size.
 */
#include "Baker/Title/Fruit.hpp"

#include "Baker/Kit/Chance.hpp"
#include "Baker/Kit/Lettering.hpp"
#include "Baker/Kit/Lights.hpp"

namespace quenzy::baker::fruit {

namespace {

/// Everything is drawn on a sheet of this size and scaled afterwards.
constexpr Size SHEET{200, 200};

// The three tones of a material. `body` runs from light through main to dark, and `finished` takes
// a darker shade of `dark` for the outline.
struct Skin {
    Color light;
    Color main;
    Color dark;
};

constexpr Skin CHERRY{0xFF7A70, 0xE60A26, 0x66000F};
constexpr Skin LEMON{0xFFFFB8, 0xFFDD12, 0xC97F00};
constexpr Skin TANGERINE{0xFFDC70, 0xFF8C0A, 0xBD3A00};
constexpr Skin DAMSON{0xC783FF, 0x6A22D6, 0x1E0866};
constexpr Skin GRAPE{0x9FC4FF, 0x3D55E6, 0x140F6B};
constexpr Skin LEAF{0xC2F560, 0x45B31E, 0x0E5A14};
constexpr Skin BRASS{0xFFF6B8, 0xF7B71E, 0x9C5204};

/// A round, waxy body: lit from the upper left, with light thrown back on its lower right.
Image body(const Path& shape, const Skin& skin) {
    // Half the shorter side stands for the radius, so the edge shading grows with the part: a
    // cherry of radius 43 gets a bounce of size 3.01, shifted by (-4.3, -5.59).
    const double radius = std::min(shape.bounds().width, shape.bounds().height) / 2;
    Image image(SHEET);
    image.fill(
        shape,
        Paint::radial(
            {{0, skin.light}, {0.45, skin.main}, {0.68, skin.main.mixed(skin.dark, 0.25)}, {1, skin.dark}},
            {0.36, 0.32}, 0.76));
    // An inner shadow shows on the side opposite to its shift, so a pale one moved up and left
    // lights the lower right. The dark one that follows is not shifted and rounds off the whole
    // edge.
    const Color bounce = skin.main.mixed(skin.light, 0.6).faded(0.8);
    return image.innerShadowed({radius * 0.07, Point{-0.1, -0.13} * radius, bounce})
        .innerShadowed({radius * 0.045, {0, 0}, skin.dark});
}

/// The reflection of a lamp on a body of about this radius.
void highlight(Image& image, Point centre, double radius) {
    // Angles run clockwise from the right, as y points down, so 236 degrees is the upper left.
    // Neither fill is held to the body by Blend::Atop, so a radius much larger than the body would
    // put light on the empty sheet.
    const Point spot = centre + polar(radius * 0.58, 236);
    const Path oval = Path::ellipse(Box::around(spot, {radius * 0.78, radius * 0.42})).rotated(-35, spot);
    image.fill(oval,
               Paint::linear({0.3, 0.1}, {0.7, 0.95}, {{0, WHITE.faded(0.95)}, {1, WHITE.faded(0.08)}}));
    image.fill(Path::circle(centre + polar(radius * 0.72, 186), radius * 0.075), WHITE.faded(0.75));
}

// The dots are strewn over the whole area, and Blend::Atop drops those that miss the fruit, so
// fewer than 260 show. The area must therefore cover the fruit, but need not follow its shape.
void pores(Image& image, Box area, const Skin& skin) {
    Chance chance(7);
    for (int pore = 0; pore < 260; ++pore) {
        const Point at = chance.within(area);
        const double radius = chance.between(0.8, 1.6);
        // The pale dot goes first and a little to the lower right, so that only a sliver of it
        // shows past the dark one and the pore looks sunken.
        image.fill(Path::circle(at + Point{0.6, 0.9}, radius), skin.light.faded(0.35), Blend::Atop);
        image.fill(Path::circle(at, radius), skin.dark.faded(0.22), Blend::Atop);
    }
}

/// Lays a part on the drawing, with the shadow that it throws on the parts below.
void lay(Image& drawing, const Image& part) {
    // Blend::Atop keeps the shadow on what is already drawn. On the empty sheet it would leave a
    // smear, which the outline and the trimming in `finished` would then take for part of the
    // fruit.
    drawing.paste(part.silhouette(BLACK.faded(0.4)).blurred(2), {1, 3}, Blend::Atop).paste(part);
}

Image berry(Point centre, double radius, const Skin& skin) {
    Image image = body(Path::circle(centre, radius), skin);
    highlight(image, centre, radius);
    return image;
}

// The outline is 100 long with its base at the origin, so a length of 84 scales it by 0.84. The
// move comes last and puts the base on `stalk`. At 0 degrees the leaf points right, at 172 almost
// left.
Image leaf(Point stalk, double length, double degrees) {
    const auto placed = [&](std::string_view data) {
        return Path::svg(data).scaled(length / 100).rotated(degrees).moved(stalk);
    };
    Image image = body(placed("M0 0C10 -34 62 -38 100 -4C72 30 18 32 0 0Z"), LEAF);
    // Follows the midrib and returns along the lower edge, which darkens just the lower half and
    // gives the leaf a fold.
    image.fill(placed("M0 0Q50 -12 100 -4C72 30 18 32 0 0Z"), LEAF.dark.faded(0.28), Blend::Atop);
    const Path veins = placed("M2 0Q50 -12 92 -5M22 -4L38 -19M44 -7L60 -20M24 -4L42 11M48 -7L66 6");
    // The veins thin out with the leaf: a length of 84 gives a width of 1.75.
    return image.stroke(veins, LEAF.light.faded(0.75), length / 48, Blend::Atop);
}

// With a bevel half as wide as the stroke, the slopes from both sides meet in the middle and the
// stalk looks round.
Image stalk(std::string_view data, double width, Color color) {
    return Image(SHEET).stroke(Path::svg(data), color, width).beveled({.width = width / 2, .gleam = 0});
}

// The outline comes before the trimming, which would otherwise leave it no room, and before the
// scaling, so that its 2.6 shrinks along with the fruit.
Image finished(const Image& drawing, const Skin& skin, double size) {
    return drawing.outlined(2.6, skin.dark.darker(0.5)).trimmed().fitted({size, size});
}

void seeds(Image& slice, Point centre) {
    const Path seed = Path::svg("M-7 0C-2 -3 1 -4.2 3.5 -4S7 -2 7 0S6 3.8 3.5 4S-2 3 -7 0Z");
    // Point serves as a pair of radius and angle here. The angles stay between 0 and 180, in the
    // lower half of the disc, which is the half that `melon` keeps.
    for (const auto& [radius, angle] :
         {Point{53, 24}, {54, 57}, {55, 90}, {54, 123}, {53, 156}, {29, 42}, {31, 90}, {29, 138}}) {
        // The seed's pointed end lies at x -7, so turning it by the angle of its place aims the
        // point at the centre of the slice.
        const Point at = centre + polar(radius, angle);
        // The pale copy, shifted downwards, peeps out below the dark seed as a lit edge of the
        // flesh.
        slice.fill(seed.rotated(angle).moved(at + Point{0.5, 1.5}), 0xFF9A94)
            .fill(seed.rotated(angle).moved(at), 0x2B0A0A);
        slice.fill(Path::circle(at + polar(2.5, angle) - Point{1, 1}, 1.2), WHITE.faded(0.8));
    }
}

}  // namespace

// Works from back to front: the right cherry and its stalk, the left cherry over them, then the
// leaves and the twig, which hide the spot at (116, 24) where both stalks start.
Image cherries(double size) {
    Image image = berry({140, 132}, 43, CHERRY);
    // The hollow in which the stalk stands. Its box centres on (140, 100), and the stalk laid next
    // ends at (140, 99); whoever moves one must move the other.
    image.fill(Path::ellipse({130, 95, 20, 10}), CHERRY.dark.faded(0.8));
    lay(image, stalk("M116 24C132 48 140 74 140 99", 7, 0x5FA81E));
    lay(image, berry({62, 146}, 46, CHERRY));
    image.fill(Path::ellipse({58, 106, 22, 11}), CHERRY.dark.faded(0.8));
    lay(image, stalk("M116 24C92 48 74 78 69 111", 7, 0x5FA81E));
    lay(image, leaf({114, 28}, 84, 172));
    lay(image, leaf({117, 26}, 62, 18));
    lay(image, stalk("M112 26L124 14", 11, 0x8A5218));
    return finished(image, CHERRY, size);
}

Image lemon(double size) {
    const Path shape = Path::svg(
        "M6 106C6 98 14 95 20 89C34 58 64 42 100 42S166 58 180 89C186 95 194 98 194 106"
        "S186 117 180 123C166 154 136 170 100 170S34 154 20 123C14 117 6 114 6 106Z");
    // The outline is drawn lying flat with its tips at x 6 and 194. The turn lifts the right tip
    // to about (183, 62), near which the leaf is attached.
    Image image = body(shape.rotated(-28, {100, 106}), LEMON);
    pores(image, image.box(), LEMON);
    highlight(image, {102, 104}, 66);
    lay(image, leaf({168, 58}, 74, 208));
    return finished(image, LEMON, size);
}

Image orange(double size) {
    Image image = body(Path::ellipse({20, 42, 160, 152}), TANGERINE);
    pores(image, image.box(), TANGERINE);
    highlight(image, {98, 122}, 76);
    // Darkens the peel around (108, 57) as a hollow for the stalk, which starts at (108, 56) and
    // so has to be laid afterwards.
    glow(image, Box{84, 44, 48, 26}, TANGERINE.dark, Blend::Atop);
    lay(image, stalk("M108 56Q107 42 100 32", 9, 0x7A4A14));
    lay(image, leaf({108, 50}, 80, -16));
    return finished(image, TANGERINE, size);
}

Image plum(double size) {
    // Body and crease go through the same turn, so the crease keeps its place on the fruit.
    const auto tilted = [](std::string_view data) { return Path::svg(data).rotated(24, {100, 115}); };
    Image image = body(
        tilted(
            "M100 44C128 26 168 54 168 108C168 156 130 186 100 196C70 186 32 156 32 108C32 54 72 26 100 44Z"),
        DAMSON);
    const Path crease = tilted("M100 46C132 78 134 146 102 192");
    // The crease gets a sheet of its own because blurring it on the drawing would blur the plum
    // too. The pale line beside the dark one is the lit lip of the fold.
    Image fold(SHEET);
    fold.stroke(crease.moved({4, 2}), DAMSON.light.faded(0.6), 4).stroke(crease, DAMSON.dark, 4.5);
    image.paste(fold.blurred(1.6), {}, Blend::Atop);
    highlight(image, {98, 110}, 66);
    lay(image, leaf({134, 36}, 76, 194));
    lay(image, stalk("M128 52Q132 32 146 20", 8, 0x7A4A14));
    return finished(image, DAMSON, size);
}

Image grapes(double size) {
    Image image = leaf({102, 42}, 84, -8);
    lay(image, stalk("M100 60Q104 30 88 12", 9, 0x7A4A14));
    lay(image, leaf({98, 40}, 72, 186));
    // The order gives the bunch its depth: the bottom and outer berries come first, and the three
    // inner ones last, so that these lie on top and throw their shadows on the others.
    for (const Point at : {Point{100, 174},
                           {78, 146},
                           {122, 146},
                           {58, 112},
                           {142, 112},
                           {46, 76},
                           {154, 76},
                           {100, 118},
                           {80, 78},
                           {120, 80}}) {
        lay(image, berry(at, 24, GRAPE));
    }
    return finished(image, GRAPE, size);
}

Image melon(double size) {
    constexpr Point CENTRE{100, 70};
    const auto half = [&](double radius) { return Path::arc(CENTRE, radius, 0, 180).close(); };
    const auto rings = [](Paint::Stops stops) { return Paint::radial(stops); };
    Image image(SHEET);
    // The full disc is filled although only its lower half remains, which keeps the rings centred
    // on CENTRE rather than on the middle of a half disc.
    image.fill(Path::circle(CENTRE, 96), rings({{0, 0xFF7468},
                                                {0.45, 0xFA2A3C},
                                                {0.73, 0xDB0F2E},
                                                {0.77, 0xFF9C8C},
                                                {0.8, 0xFBFFDC},
                                                {0.85, 0xC9F28A},
                                                {0.89, 0x3FB024},
                                                {1, 0x0F6A1A}}));
    for (int stripe = 8; stripe < 180; stripe += 20) {
        // A stroke 9 wide at radius 93 reaches from 88.5 to 97.5; Blend::Atop cuts off what goes
        // beyond the disc's 96. The stripes begin at 8, 28 and so on up to 168 degrees, each 5
        // degrees long.
        image.stroke(Path::arc(CENTRE, 93, stripe, stripe + 5), Color{0x06400E, 0.6}, 9, Blend::Atop);
    }
    seeds(image, CENTRE);
    // The cut top of the slice: the same rings, seen from a low angle.
    Image top(SHEET);
    // The box spans x 4 to 196, the full width of the disc, so the rind colours at its ends meet
    // the rind of the slice.
    top.fill(Box{4, 54, 192, 17}, Paint::horizontal({{0, 0x2F9A22},
                                                     {0.055, 0x66CC3A},
                                                     {0.09, 0xFFFFEA},
                                                     {0.14, 0xFF7078},
                                                     {0.5, 0xFFA79C},
                                                     {0.86, 0xFF7078},
                                                     {0.91, 0xFFFFEA},
                                                     {0.945, 0x66CC3A},
                                                     {1, 0x2F9A22}}));
    // The slice is clipped before the cut top is pasted, as the top rises to y 56, above the
    // straight edge at 70, and the clip would remove it.
    image.clip(half(96)).paste(top.clip(Path::svg("M4 70.5Q10 58 30 56H170Q190 58 196 70.5Z")));
    image.stroke(Path::svg("M30 71H170"),
                 Paint::horizontal({{0, WHITE.faded(0)}, {0.3, WHITE.faded(0.9)}, {1, WHITE.faded(0)}}), 2.5);
    // LEAF supplies the outline here, so that it suits the green rind.
    return finished(image.beveled({.width = 4, .light = 0.4}).rotated(-28), LEAF, size);
}

Image bell(double size) {
    // Bands of light and dark from left to right make the brass look round. The dome and its rim
    // share them.
    const Paint turned = Paint::horizontal({{0, BRASS.dark},
                                            {0.2, BRASS.main},
                                            {0.36, BRASS.light},
                                            {0.55, BRASS.main},
                                            {0.85, BRASS.dark},
                                            {1, BRASS.main}});
    Image image = stalk("M86 34C80 6 120 6 114 34", 9, BRASS.main);
    image.fill(Path::ellipse({16, 142, 168, 38}), BRASS.dark.darker(0.5));
    // The dark mouth and the clapper come before the dome, which covers their upper parts: the
    // clapper reaches from y 155 to 193, and the dome's lower edge dips to 158 in the middle.
    lay(image, berry({100, 174}, 19, BRASS));
    const Path dome = Path::svg(
        "M100 28C140 28 150 62 152 96S168 138 182 150Q100 166 18 150C32 138 46 130 48 96S60 28 100 28Z");
    lay(image, Image(SHEET).fill(dome, turned).beveled({.width = 14, .light = 0.5, .shade = 0.35}));
    lay(image, Image(SHEET).stroke(Path::svg("M20 155Q100 138 180 155"), turned, 16).beveled({.width = 6}));
    image.stroke(Path::svg("M47 116Q100 104 153 116"), BRASS.dark.faded(0.7), 3, Blend::Atop);
    image.stroke(Path::svg("M82 46Q68 56 66 92"), WHITE.faded(0.8), 6);
    return finished(image, BRASS, size);
}

// The shape is drawn around the origin, not on SHEET, and the emblem has a size of its own, so
// whatever is added must be moved to the emblem's centre.
Image seven(double size, const Paint& face) {
    const Path shape = Path::svg(
        "M-62 -76H-38L-35 -69C-10 -86 14 -62 38 -76H66V-50C34 -14 22 28 24 78H-38"
        "C-34 32 -12 -6 18 -36C-2 -30 -22 -48 -36 -36L-39 -18H-62Z");
    const Lettering look{
        .face = face, .edge = 0x3A0408, .edgeWidth = 3, .rim = GOLD, .rimWidth = 8, .bevel = 8, .depth = 4};
    Image image = emblem(shape, look);
    Image sheen(image.size());
    sheen.fill(Path::svg("M-70 -90H70V-40C20 -6 -30 6 -70 4Z").moved(image.centre()),
               Paint::vertical({{0, WHITE.faded(0)}, {1, Color{0xFFD0A0, 0.3}}}));
    // Clipping to the figure keeps the warm sheen off the gold rim around it.
    return finished(image.paste(sheen.clip(shape.moved(image.centre()))), CHERRY, size);
}

Image star(double size) {
    constexpr Point CENTRE{100, 106};
    constexpr double TIP = 84;
    constexpr double NOTCH = 42;
    const Path outline = Path::star(CENTRE, TIP, NOTCH);
    // Both strokes straddle the outline, and the facets drawn later cover their inner halves. What
    // remains outside is 2.5 of brown and then gold as far as 10.
    Image image = Image(SHEET).stroke(outline, GOLD, 20).beveled({.width = 4});
    image.stroke(outline, 0x8A2A00, 5);
    for (int facet = 0; facet < 10; ++facet) {
        // Two facets share each tip, one on either side; the whole-number division pairs them.
        // Facet 3 gives 3 / 2 * 72 - 90 = -18 with side 1, so its notch lies at 18 degrees.
        const int tip = facet / 2 * 72 - 90;
        const int side = facet % 2 == 0 ? -1 : 1;
        // Compares the way the facet faces with a lamp at 240 degrees, the upper left, and maps
        // the cosine to 0 to 1. Facet 0 faces -165 and gets 0.85, a pale gold; facet 3 faces 57
        // and gets almost 0, the deep orange.
        const double light = (1 + std::cos(radians(tip + side * 75 - 240))) / 2;
        const Color color = light > 0.5 ? Color(0xFFC81E).mixed(0xFFFBD0, 2 * light - 1)
                                        : Color(0xE06C00).mixed(0xFFC81E, 2 * light);
        const Path face =
            Path::polygon({CENTRE, CENTRE + polar(TIP, tip), CENTRE + polar(NOTCH, tip + side * 36)});
        // The thin stroke in the facet's own colour closes the hairline gaps that smoothed edges
        // would leave between neighbours.
        image.fill(face, color).stroke(face, color, 0.6);
    }
    glow(image, CENTRE, 46, WHITE.faded(0.5));
    return finished(image, BRASS, size);
}

}  // namespace quenzy::baker::fruit
