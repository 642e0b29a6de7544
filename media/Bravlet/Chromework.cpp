/*
 * Paints the chrome, felt and neon parts from which the Bravlet pictures are put together. `felt`
 * gives a finished ground of stage size, `tube`, `fluting` and `wings` return pictures of the size
 * asked for, and `screw` and `neon` paint straight into the caller's image. `crest` joins several
 * of these steps: wings at the back, an enamel shield over their middle, and slanted letters on
 * top. Nothing is kept between calls, so only the order of painting matters.
 */
#include "Bravlet/Chromework.hpp"

namespace quenzy::baker::chromework {

namespace {

// Runs from top to bottom, as on a pipe that lies on its side; `fluting` turns it sideways for
// upright pipes.
constexpr Paint ROUND_STEEL = Paint::vertical(
    {{0, 0x56687A}, {0.22, 0xFFFFFF}, {0.45, 0xB8C8D8}, {0.6, 0x2E3E48}, {0.85, 0xB4D4C8}, {1, 0x3C5450}});
constexpr Paint ENAMEL = Paint::vertical({{0, 0xF0303A}, {0.5, 0xB80A1C}, {1, 0x5C0210}});

/// Stitched diamonds, as on an upholstered table.
void quilt(Image& cloth) {
    constexpr double PITCH = 56;
    Path seams;
    // A seam falls at 45 degrees, so it moves right by the stage's height on its way down. The
    // first one starts far enough left to end 8 outside the bottom left corner, so no corner stays
    // bare.
    for (double x = -STAGE.height - 8; x < STAGE.width; x += PITCH) {
        seams.moveTo({x, 0}).lineTo({x + STAGE.height, STAGE.height});
    }
    seams.add(seams.mirrored(STAGE.width / 2));
    // A broad blurred shade goes under a light line, set 1.2 lower, and a dark one, which makes
    // the seam look pressed into the cloth.
    cloth.paste(Image(STAGE).stroke(seams, SEAM.faded(0.3), 5).blurred(3.5));
    cloth.stroke(seams.moved({0, 1.2}), MINT.faded(0.16), 1).stroke(seams, SEAM.faded(0.35), 1);
}

Image chromeLetters(std::string_view words, Size room) {
    constexpr double SLANT = 0.24;
    const Lettering look{.font = Typeface::Oxanium,
                         .size = room.height,
                         .face = MIRROR,
                         .edge = 0x1A0408,
                         .edgeWidth = room.height / 22,
                         .bevel = room.height / 34,
                         .depth = room.height / 18,
                         .shadow = Shadow{},
                         .tracking = 1,
                         .maxWidth = room.width};
    // Height runs downwards, so a point 50 above the origin moves 12 to the right and the letters
    // lean forward.
    const Path upright = textPath(words, look);
    return emblem(upright.mapped([](Point at) { return Point{at.x - SLANT * at.y, at.y}; }), look);
}

}  // namespace

Image felt(Point lamp) {
    Image cloth(STAGE, Paint::radial({{0, 0x22B862}, {0.45, 0x0D8444}, {1, 0x033A22}}, lamp, 0.9));
    cloth.paste(clouds(STAGE, {1.3, 1.3}, SEAM.faded(0.22), 4))
        .paste(clouds(STAGE, {2, 2}, MINT.faded(0.08), 9));
    quilt(cloth);
    vignette(cloth, 0.4, SEAM);
    return cloth;
}

Image tube(Size size) {
    return Image::of(Path::rounded({0, 0, size.width, size.height}, size.height / 2), ROUND_STEEL);
}

Image fluting(Size size, int flutes) {
    Image column(size, SEAM);
    const double width = size.width / flutes;
    for (int flute = 0; flute < flutes; ++flute) {
        // Each pipe is 0.5 narrower than its share, so the dark ground shows as a joint. A column
        // of 27 with three flutes has pipes of 8.5, 9 apart.
        column.fill(Box{flute * width, 0, width - 0.5, size.height}, ROUND_STEEL.sideways());
    }
    return column.fill(Paint::vertical(
        {{0, SEAM.faded(0.5)}, {0.25, WHITE.faded(0.25)}, {0.6, WHITE.faded(0)}, {1, SEAM.faded(0.5)}}));
}

void screw(Image& image, Point at) {
    image.fill(Path::circle(at + Point{0, 0.5}, 4.6), SEAM.faded(0.75))
        .fill(Path::circle(at, 3.7), Paint::radial({{0, WHITE}, {1, 0x66788A}}, {0.35, 0.3}, 0.8));
    // The slot's angle comes from the screw's place, so neighbours are turned differently, yet a
    // screw looks the same each time it is drawn.
    const Point slot = polar(3, at.x + at.y);
    image.stroke(Path::polyline({at - slot, at + slot}), SEAM.faded(0.8), 1);
}

void neon(Image& image, const Path& path, Color color, double width) {
    // The blurred halo is drawn first and widest, then the coloured tube, then a thin, nearly
    // white core.
    image.paste(Image(image.size()).stroke(path, color, width * 2.2).blurred(width * 0.8));
    image.stroke(path, color, width * 1.5).stroke(path, color.lighter(0.85), width * 0.6);
}

Image wings(Size size, const Paint& face) {
    constexpr int FEATHERS = 3;
    const double height = size.height / FEATHERS;
    Image pair(size);
    for (int index = FEATHERS - 1; index >= 0; --index) {
        const double top = index * height;
        // Lower feathers are shorter at both ends. At a feather height of 13 the tips start at 1,
        // 15.95 and 30.9.
        const double tip = 1 + index * height * 1.15;
        Path feather = Path::polyline({{size.width - tip, top}, {tip, top}});
        feather.quadTo({tip + height * 0.3, top + height - 1}, {tip + height * 1.5, top + height - 1})
            .lineTo({size.width - tip - height * 1.5, top + height - 1})
            .quadTo({size.width - tip - height * 0.3, top + height - 1}, {size.width - tip, top});
        pair.fill(feather, face);
    }
    return pair.beveled({.width = height / 8}).outlined(1, SEAM);
}

Image crest(std::string_view words, Size shield, double span) {
    const auto [width, height] = shield;
    const double cut = height * 0.3;
    const Path outline = Path::polygon({{0, height * 0.1},
                                        {width / 2, 0},
                                        {width, height * 0.1},
                                        {width - cut, height * 0.86},
                                        {width / 2, height},
                                        {cut, height * 0.86}});
    Image face = plate(outline, {.face = ENAMEL, .rim = POLISHED, .rimWidth = height / 16, .gloss = 0.25});
    // The margin around the span and the shield leaves room for outlines and shadows.
    Image image(span + 24, height + 28);
    const Point centre = image.centre();
    image.draw(wings({span, height * 0.54}, MIRROR).shadowed({3, {0, 4}}), centre - Point{0, height * 0.04});
    image.draw(face.outlined(1, SEAM).shadowed({3, {0, 4}, BLACK.faded(0.7)}), centre);
    return image.draw(chromeLetters(words, {width - 2.5 * cut, height * 0.7}),
                      centre - Point{0, height * 0.04});
}

}  // namespace quenzy::baker::chromework
