// What lies on top of the page: the rank badge, the autoplay prompt, the close button and the multipliers.

#include "Panel.hpp"

namespace quenzy::baker {
namespace {

/// A pennant in the corner. The rank's text ends at (110, 35).
Image rankBadge() {
    // Its top and left edges lie beyond the picture.
    const Path shape = Path::svg("M0 0H146L125 41Q123 45 118 45H52Q47 45 44 48L0 80Z");
    Image image(142, 76);
    image.paste(plate(shape, {.face = LACQUER, .rimWidth = 2.5, .gloss = 0.15}), {-5, -5});
    glow(image, {21, 23}, 26, WARM_LIGHT.faded(0.45), Blend::Atop);
    image.draw(emoji("trophy", 34).shadowed({1.5, {0, 1.5}}), {21, 23});
    write(image, "RANK", {110, 8}, {.size = 11, .face = 0xFFD95A, .tracking = 2, .align = Align::Right});
    return image;
}

/// The progress bar shows through its window. Shrunk to a badge, the picture's corner sits at (660, 0) and
/// the art at (746, 0) to (794, 43): a clear gap right of what the feature banners write at x 650 from y 46
/// down and left of x 735 above, so the plate keeps to the right of its picture and is short and narrow.
Image autoplayPrompt() {
    constexpr Box PLATE{246, 2, 136, 120};
    Image image(400, 124);
    Image card = plate(PLATE.size(), {.face = NIGHT, .rimWidth = 5, .radius = 22});
    rays(card, {68, 30}, {.color = WHITE.faded(0.12), .radius = 130, .blend = Blend::Atop});
    write(card, "AUTOPLAY", {68, 30}, headline(Typeface::Titan, 32, VIOLET).within(116));
    write(card, "HOLD TO START", {68, 86}, caption(14).within(120));
    write(card, "TAP TO STOP", {68, 104}, caption(14).within(120));
    image.draw(card, PLATE.centre());

    const Box slot{257, 54, 114, 24};
    const Path window = Path::rounded(slot, 12);
    image.erase(window);
    image.fill(window,
               Paint::vertical(
                   {{0, WHITE.faded(0.55)}, {0.45, {0xD8FF80, 0.25}}, {0.5, CLEAR}, {1, {0x80FF40, 0.25}}}));
    for (int step = 1; step < 6; ++step) {
        const Point tip = slot.at(step / 6.0, 0.5);
        image.stroke(Path::polyline({tip + Point{-3, -6}, tip + Point{3, 0}, tip + Point{-3, 6}}),
                     WHITE.faded(0.55), 2.5);
    }
    return image.stroke(window, INK, 6).stroke(window, GOLD, 3);
}

/// The overlays write from (50, 50) on, so the button keeps within the square above and left of that.
Image closeButton() {
    constexpr double SIZE = 50;
    constexpr Point CENTRE{SIZE / 2, SIZE / 2 - 1};
    Image image(SIZE, SIZE);
    image.draw(
        plate(Path::circle({}, 21), {.face = RED, .rimWidth = 3, .gloss = 0.6, .sunken = 0.3}).shadowed(),
        CENTRE);
    Image cross(30, 30);
    for (const double angle : {-45.0, 45.0}) {
        cross.fill(Path::rounded({2.5, 12, 25, 6}, 3).rotated(angle, cross.centre()), PEARL);
    }
    return image.draw(cross.outlined(1.2, 0x5A0410).shadowed({1, {0, 1.2}}), CENTRE);
}

/// The higher the multiplier, the rarer the colour.
Paint burstPaint(int multiplier) {
    if (multiplier < 4) {
        return RUBY;
    }
    return multiplier < 7 ? LAPIS : AMETHYST;
}

/// A star burst in the top right corner of a symbol's cell, which leaves the symbol free.
Image multiplierOverlay(int multiplier) {
    const Point centre{94, 28};
    Image image(122, 122);
    const Image burst =
        plate(Path::star({}, 26, 21.5, 14), {.face = burstPaint(multiplier), .rimWidth = 2.2, .gloss = 0.3});
    image.draw(burst.outlined(1, INK).shadowed({1, {0, 1}}), centre);
    write(image, "x" + std::to_string(multiplier), centre,
          caption(27, Paint::vertical({{0, WHITE}, {1, 0xFFD95A}})).within(37));
    return image;
}

}  // namespace

void describeBadges(Bakery& bakery, const GameCoreFiles& files) {
    bakery.picture(resource(files.ui.rankBadge), rankBadge);
    bakery.picture(resource(files.ui.autoplayPrompt), autoplayPrompt);
    bakery.picture(resource(files.ui.buttonExitApp), closeButton);
    for (int multiplier = GameCoreFiles::MIN_MULTIPLIER; multiplier <= GameCoreFiles::MAX_MULTIPLIER;
         ++multiplier) {
        bakery.picture(resource(GameCoreFiles::multiMap(multiplier)),
                       [multiplier] { return multiplierOverlay(multiplier); });
    }
}

}  // namespace quenzy::baker
