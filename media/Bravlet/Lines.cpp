#include "Bravlet/Lines.hpp"

#include "Bravlet/Chromework.hpp"
#include "Rules/Numbered.hpp"
#include "Titles/Bravlet/Data/BravletLinePlaces.hpp"

namespace quenzy::baker::lines {

namespace {

using namespace chromework;

/// A lamp reaches the right edge of the stage from its right-hand corner; the one on the left has room
/// for the bridge into the beam, which begins where the reels do.
constexpr Size LAMP{66, 52};
constexpr double BEAM_START = 95;

Box lampAt(BravletLinePlace::Corner corner) {
    return {corner.x, corner.y, LAMP.width, LAMP.height};
}

}  // namespace

Color colorOf(int line) {
    return static_cast<int>(numbered(BRAVLET_LINE_PLACES, line).colour);
}

Image lamp(int line, bool lit) {
    const Color color = colorOf(line);
    const Paint glass =
        lit ? Paint::radial({{0, WHITE}, {0.5, color.lighter(0.55)}, {1, color}}, {0.5, 0.5}, 0.55)
            : Paint::vertical({{0, color.darker(0.45)}, {1, color.darker(0.72)}});
    Image image = plate(LAMP, {.face = glass,
                               .rim = lit ? Paint(color.lighter(0.6)) : CHROME,
                               .rimWidth = 4,
                               .radius = LAMP.height,
                               .gloss = lit ? 0 : 0.3,
                               .sunken = lit ? 0 : 0.5});
    write(image, std::to_string(line), image.centre(),
          {.font = Typeface::Oxanium, .size = 34, .face = lit ? color.darker(0.75) : color.lighter(0.7)});
    return image;
}

/// Both lamps of a line show this picture. The bridge on the right leads the left lamp's light into the
/// beam; on the right-hand lamp it lies beyond the stage.
Image badge(int line) {
    const Color color = colorOf(line);
    const double bridge = BEAM_START - BRAVLET_LINE_PLACES[0].leftBadge.x - LAMP.width;
    Image image(LAMP.width + bridge, LAMP.height);
    const double middle = LAMP.height / 2;
    Path flare;
    flare.moveTo({LAMP.width - 8, middle - 14})
        .quadTo({LAMP.width + bridge * 0.5, middle - 5}, {image.width(), middle - 5})
        .lineTo({image.width(), middle + 5})
        .quadTo({LAMP.width + bridge * 0.5, middle + 5}, {LAMP.width - 8, middle + 14})
        .close();
    image.fill(flare,
               Paint::vertical({{0, color.faded(0.5)}, {0.35, color}, {0.65, color}, {1, color.faded(0.5)}}));
    glow(image, {LAMP.width / 2, middle}, LAMP.height * 0.7, color.faded(0.5), Blend::Screen);
    return image.draw(lamp(line, true), {LAMP.width / 2, middle});
}

/// White, so that each line tints it with its own colour: a hot core in a halo that fades to nothing at
/// the edges, drawn for the biggest win and thinned by the game for smaller ones.
Image beam(double length) {
    Image image(length, BRAVLET_BEAM_HEIGHT);
    const double middle = BRAVLET_BEAM_HEIGHT / 2;
    image.fill(Path::rounded(image.box(), middle), Paint::vertical({{0, WHITE.faded(0)},
                                                                    {0.3, WHITE.faded(0.35)},
                                                                    {0.5, WHITE.faded(0.6)},
                                                                    {0.7, WHITE.faded(0.35)},
                                                                    {1, WHITE.faded(0)}}));
    image.fill(Path::rounded(image.box().inset(2, middle - 7), 7),
               Paint::vertical({{0, Color{0xD0D0D0}}, {0.5, WHITE}, {1, Color{0xD0D0D0}}}));
    return image.fill(Path::rounded(image.box().inset(4, middle - 2.5), 2.5), WHITE);
}

void drawLamps(Image& page) {
    for (int line = 1; const BravletLinePlace& place : BRAVLET_LINE_PLACES) {
        const Image dark = lamp(line++, false).outlined(1, SEAM).shadowed();
        page.draw(dark, lampAt(place.leftBadge).centre()).draw(dark, lampAt(place.rightBadge).centre());
    }
}

void drawTracks(Image& page) {
    for (int line = 1; const BravletLinePlace& place : BRAVLET_LINE_PLACES) {
        const Point left = lampAt(place.leftBadge).centre();
        const Point right = lampAt(place.rightBadge).centre();
        const Path track = Path::polyline({left, {BEAM_START, left.y}, {706, right.y}, right});
        page.stroke(track, SEAM, 7).stroke(track, colorOf(line++), 3.5);
    }
}

}  // namespace quenzy::baker::lines
