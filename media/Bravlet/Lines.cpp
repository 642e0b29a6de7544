#include "Bravlet/Lines.hpp"

#include "Bravlet/Chromework.hpp"
#include "Rules/Numbered.hpp"
#include "Titles/Bravlet/Data/BravletLinePlaces.hpp"

namespace quenzy::baker::lines {

namespace {

using namespace chromework;

constexpr Size LAMP{54, 30};
constexpr std::array<Color, 5> COLORS{0xFF3040, 0xFFC81E, 0x30B4FF, 0xFF5AD8, 0xFF8418};

Box lampAt(BravletLinePlace::Corner corner) {
    return {corner.x, corner.y, LAMP.width, LAMP.height};
}

}  // namespace

Color colorOf(int line) {
    return numbered(COLORS, line);
}

Image lamp(int line, bool lit) {
    const Color color = colorOf(line);
    const Paint glass =
        lit ? Paint::radial({{0, WHITE}, {0.5, color.lighter(0.55)}, {1, color}}, {0.5, 0.5}, 0.55)
            : Paint::vertical({{0, color.darker(0.45)}, {1, color.darker(0.72)}});
    Image image = plate(LAMP, {.face = glass,
                               .rim = lit ? Paint(color.lighter(0.6)) : CHROME,
                               .radius = LAMP.height,
                               .gloss = lit ? 0 : 0.3,
                               .sunken = lit ? 0 : 0.5});
    write(image, std::to_string(line), image.centre(),
          {.font = Typeface::Oxanium, .size = 22, .face = lit ? color.darker(0.75) : color.lighter(0.7)});
    return image;
}

Image beam(double length, Color color) {
    Image image(length, 12);
    image.fill(Path::rounded(image.box(), 6),
               Paint::vertical({{0, color.faded(0.1)}, {0.25, color}, {0.75, color}, {1, color.faded(0.1)}}));
    return image.fill(Path::rounded(image.box().inset(3, 4.4), 2), color.lighter(0.92));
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
        const Path track = Path::polyline({left, {94, left.y}, {706, right.y}, right});
        page.stroke(track, SEAM, 7).stroke(track, colorOf(line++), 3.5);
    }
}

}  // namespace quenzy::baker::lines
