/*
 * Paints the fiesta's shared scenery and lettering. Sky, mesas and bunting are separate layers, so
 * a page can put its own content between them; the backdrop stacks them in that order for pages of
 * text. Horizontal positions are fixed for a stage 800 wide, except in the bunting, which fits its
 * flags to the span it is given.
 */
#include "Tazzuko/Fiesta.hpp"

#include <array>

namespace quenzy::baker::fiesta {

Image motifFigure(std::string_view name, double size) {
    return emoji(name, size).toned({.saturation = 1.15, .contrast = 1.08}).outlined(1.6, EARTH);
}

Image sunsetSky(Size size) {
    Image sky(size, Paint::vertical({{0, 0x6A1A6A}, {0.28, 0xE8406A}, {0.62, 0xFF9A3C}, {1, 0xFFD870}}));
    rays(sky, {400, size.height * 0.7}, {.color = {0xFFF0B0, 0.22}, .count = 22, .radius = 700});
    glow(sky, {400, size.height * 0.72}, 180, Color{0xFFF4B0, 0.8}, Blend::Screen);
    return sky;
}

void mesas(Image& page, double bottom) {
    const double top = bottom - 150;
    Path far = Path().moveTo({0, top + 60});
    far.lineTo({90, top + 60}).lineTo({110, top + 20}).lineTo({210, top + 20}).lineTo({232, top + 70});
    far.lineTo({520, top + 70}).lineTo({545, top + 10}).lineTo({660, top + 10}).lineTo({690, top + 55});
    far.lineTo({800, top + 55}).lineTo({800, bottom}).lineTo({0, bottom}).close();
    page.fill(far, Paint::vertical({{0, 0xC8482A}, {1, 0x7A2010}}));
    Path dunes = Path().moveTo({0, top + 110});
    dunes.quadTo({200, top + 80}, {400, top + 108}).quadTo({600, top + 136}, {800, top + 100});
    dunes.lineTo({800, bottom}).lineTo({0, bottom}).close();
    page.fill(dunes, Paint::vertical({{0, 0xF0B860}, {1, 0xA85A20}}));
}

// The cord is a parabola, since 4 * share * (1 - share) runs from 0 at the ends to 1 in the
// middle, where it hangs `sag` below `top`. A span of 800 takes 26 flags; it must be at least 30,
// because the flag count is a divisor.
void bunting(Image& page, double left, double right, double top, double sag) {
    constexpr std::array<Color, 5> COLORS{0xF0287A, 0x20C060, 0xFFD020, 0x2090F0, 0xA040E0};
    const int flags = static_cast<int>((right - left) / 30);
    Path cord;
    for (int flag = 0; flag <= flags; ++flag) {
        const double share = 1.0 * flag / flags;
        const Point at{left + (right - left) * share, top + sag * 4 * share * (1 - share)};
        flag == 0 ? cord.moveTo(at) : cord.lineTo(at);
        if (flag < flags) {
            const Path paper = Path::svg("M-12 0H12V14L0 26L-12 14Z").moved(at + Point{15, 1});
            page.fill(paper, COLORS.at(static_cast<std::size_t>(flag) % COLORS.size()));
            page.stroke(paper, Color{0x4A1408, 0.5}, 0.8);
        }
    }
    page.stroke(cord, EARTH, 1.5);
}

Lettering logo(double size) {
    Lettering style = headline(Typeface::Rye, size, TERRACOTTA,
                               Paint::vertical({{0, 0xFFF6B0}, {0.5, 0xFFC830}, {1, 0xE07A10}}));
    style.edge = EARTH;
    return style;
}

Image fiestaBackdrop() {
    Image page = sunsetSky(STAGE);
    mesas(page, STAGE.height);
    // Darkens sky and mesas so that text stands out; the bunting comes after it and keeps its
    // bright colours.
    page.fill(Box{0, 0, STAGE.width, STAGE.height}, Color{0x3A0A20, 0.35});
    bunting(page, 0, 800, 4, 12);
    vignette(page, 0.5);
    return page;
}

}  // namespace quenzy::baker::fiesta
