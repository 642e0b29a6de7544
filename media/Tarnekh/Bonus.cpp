/*
 * Draws the hall where the player picks one of two offers, the feature banner, the award tablet
 * and the closing total, and hands their recipes to the title. Both selection pictures start from
 * the same empty hall, which is made from the wall. The background lights the left offer; the
 * second picture lights the right one and is cut down to the `HIGHLIGHT` strip, so laying the
 * strip over the background at that place swaps the lit offer. Anything outside the strip must
 * therefore look the same for both choices.
 */
#include "Tarnekh/Bonus.hpp"

#include "Baker/Title/Treasure.hpp"
#include "Tarnekh/Figures.hpp"
#include "Tarnekh/Temple.hpp"

namespace quenzy::baker::temple {

namespace {

constexpr Paint NIGHT_STONE = Paint::radial({{0, 0x1C2C88}, {1, 0x070A30}}, {0.5, 0.4}, 0.75);

// On the selection picture, which the game shows from y 136 down.
constexpr Size HALL{800, 464};
// Must hold both offers and the glow of the lit one. The offers begin at y 29, so the 9 above them
// leave room for an outline of 1.5 and a glow of 6.
constexpr Box HIGHLIGHT{0, 20, 800, 140};
constexpr Box LEFT_OFFER{40, 29, 255, 105};
constexpr Box RIGHT_OFFER{500, 29, 255, 105};
/// Where the game shows the award on its tablet, which comes with the award; until then the wall's
/// relief stands there.
constexpr Box TABLET{28, 166, 744, 166};
constexpr double FLOOR = 350;

/// A dark slab for the game to write on, in a border of stones.
Image tablet(Size size, double band) {
    Image slab(size, NIGHT_STONE);
    slab.paste(clouds(size, {60, 30}, {0x4A70FF, 0.14}, 9));
    specks(slab, slab.box(), {static_cast<int>(size.width / 6), 0.3, 0.8, WIRE.faded(0.5), 2});
    // The shadow reaches 3 further in than the border. The friezes drawn next hide the rest of it,
    // so only a thin dark edge shows beside them.
    slab = slab.innerShadowed({band + 3, {0, 2}, BLACK});
    const Box rails = slab.box().inset(band / 2);
    for (const double side : {0, 1}) {
        slab.draw(frieze({size.width, band}), rails.at(0.5, side))
            .draw(frieze({band, size.height}), rails.at(side, 0.5));
    }
    // The padding makes room for the corner jewels. With a band of 10 a jewel is 19 across and
    // centred 5 inside the edge, so it sticks out by 4.5, within the 5 added here. Padding shifts
    // the coordinates, which is why the loop sets the rails' size round the new centre.
    slab = slab.outlined(1, INK).padded(band / 2);
    for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        slab.draw(jewel(band * 1.9, 0xE02A1C),
                  Box::around(slab.centre(), rails.size()).at(corner.x, corner.y));
    }
    return slab.shadowed({4, {0, 3}, BLACK.faded(0.75)});
}

Image hoard(Size size, unsigned seed) {
    return treasure::heap(size, 21, seed).shadowed();
}

// What differs between the two offers. The fields are filled by position in `selection`, so their
// order counts, and the views do not own their text, which there comes from literals.
struct Offer {
    std::string_view heading;
    std::string_view games;
    std::string_view multiplier;
    Paint face;
    Image patron;
};

Image offerPlate(const Offer& offer) {
    Image card = plate(LEFT_OFFER.size(), {.face = offer.face, .rimWidth = 4, .radius = 20});
    // `Atop` paints only where the card already is, so rays of radius 150 do not spill over the
    // edges of a plate 105 high.
    rays(card, {52, 52}, {WHITE.faded(0.3), 20, 150, 0, 0.5, Blend::Atop});
    card.draw(offer.patron.shadowed(), {52, 53});
    // Centred on x 172 and at most 148 wide, the heading stays within x 98 to 246, clear of the
    // patron, which is 86 wide and ends at x 95.
    write(card, offer.heading, {172, 27}, inscription(27, INK).within(148));
    write(card, offer.games, {172, 59}, caption(21).within(146));
    write(card, offer.multiplier, {172, 83}, caption(21, 0xFFE060).within(146));
    return card;
}

void setOffer(Image& hall, const Offer& offer, Box place, bool lit) {
    const Image card = offerPlate(offer);
    if (lit) {
        hall.draw(card.outlined(1.5, 0xFFF6C8).glowing(6, 0xFFC030, 2.4), place.centre());
        sparkle(hall, place.at(0.96, 0.1), 13);
    } else {
        hall.draw(card.toned({.saturation = 0.7, .brightness = 0.58}).shadowed(), place.centre());
    }
}

void paveFloor(Image& hall) {
    const Box floor{0, FLOOR, HALL.width, HALL.height - FLOOR};
    hall.fill(floor, Paint::vertical({{0, 0x2A1208}, {1, 0x8A5220}}));
    Path joints;
    for (int slab = -9; slab <= 9; ++slab) {
        // The joints are 48 apart at the wall and 110 apart at the lower edge, which makes the
        // floor recede. Nine to a side reach 432 from the middle, just past the hall's half width
        // of 400.
        joints.add(Path::polyline({{400 + 48 * slab, FLOOR}, {400 + 110 * slab, HALL.height}}));
    }
    // The gaps widen towards the viewer: 12, 18, 26 and 36.
    for (const double depth : {12, 30, 56, 92}) {
        joints.add(Path::polyline({{0, FLOOR + depth}, {HALL.width, FLOOR + depth}}));
    }
    hall.stroke(joints, INK.faded(0.5), 1.2);
    glow(hall, floor.inset(130, 0).moved({0, 14}), Color{0xFFB040, 0.55}, Blend::Screen);
    hall.draw(frieze({HALL.width, 10}).shadowed(), {400, FLOOR});
}

/// The king's hall, without the offers.
Image emptyHall(const Image& wall) {
    Image hall = wall.cropped({0, 0, HALL.width, HALL.height}).tinted(Color{0x1C0828, 0.55});
    rays(hall, {398, 76}, {Color{0xFFD070, 0.4}, 28, 420});
    glow(hall, {398, 76}, 150, Color{0xFFC050, 0.9}, Blend::Screen);
    paveFloor(hall);
    // Comes after the floor, so that this darkens too, and before the figures, which keep their
    // full light.
    vignette(hall, 0.5);
    const Image relief = wingedSun(640);
    hall.draw(relief.silhouette(Color{0x140418, 0.6}), TABLET.centre() + Point{0, 7});
    hall.draw(relief.toned({.saturation = 0.6, .brightness = 0.75}), TABLET.centre() + Point{0, 4},
              {.alpha = 0.85});
    hall.draw(pharaoh(132).shadowed({4, {0, 4}}), {398, 80});
    hall.draw(plate({196, 30}, {.face = CARNELIAN, .rimWidth = 2.5, .radius = 15}).shadowed(), {398, 152});
    write(hall, "CHOOSE YOUR GIFT", {398, 152}, caption(19).within(172));
    for (const double side : {-1, 1}) {
        const Image guard = icon("bastet", 104, STEEL).beveled().outlined(1.4, SOFT_GOLD).shadowed();
        hall.draw(guard, {400 + 338 * side, 396}, {.stretch = {-side, 1}});
        // Different seeds keep the two hoards from being twins.
        hall.draw(hoard({190, 72}, side < 0 ? 3 : 8), {400 + 232 * side, 424});
    }
    return hall.draw(frieze({HALL.width, 12}).shadowed(), {400, 6});
}

// Takes the hall by value and paints on that copy, so the shared empty hall can serve the other
// picture as well.
Image selection(Image hall, bool rightIsLit) {
    setOffer(hall, {"MORE GAMES", "13 to 20 games", "all wins x3", LAPIS, falcon(86)}, LEFT_OFFER,
             !rightIsLit);
    setOffer(hall, {"HIGHER WINS", "14 games", "all wins x2 to x5", RUBY, scarab(86)}, RIGHT_OFFER,
             rightIsLit);
    return hall;
}

/// As wide as the stage, because the game places it by its left edge.
Image okButton() {
    Image strip(STAGE.width, 76);
    strip.draw(wingedSun(400).shadowed(), strip.centre() + Point{0, 2});
    strip.draw(button({132, 62}, "", {.face = TEAL, .rimWidth = 4.5}), strip.centre());
    write(strip, "OK", strip.centre() - Point{0, 2}, caption(38));
    return strip;
}

/// A falcon holds the two lines, which the game centres on (400, 40) and (400, 70).
Image banner(const Image& view) {
    Image top(STAGE.width, 136);
    const Box logo{160, 0, 480, 124};
    // Puts the patch of the page that lies behind the logo back at the same coordinates, so the
    // banner covers the logo with what seems to be bare page. The patch must come first, because
    // the bird and the cartouche lie on it.
    top.paste(view.cropped(logo), logo.topLeft());
    const Wing wing{{26, -22}, {44, -24}, 100, -16, 58, 56, 13, 15};
    Inlay bird(top.size(), 1);
    bird.wing({{0, 0}, {0, 0}, 140, 40, 52, 52, 9, 14}, {400, 76});
    bird.wing(wing, {540, 52}).wing(wing, {260, 52}, -1);
    top.draw(bird.finished().shadowed(), top.centre());
    const Plate cartouche{.face = NIGHT_STONE, .rimWidth = 4.5, .radius = 26, .sunken = 0.8};
    top.draw(plate({304, 80}, cartouche).outlined(1, INK).shadowed(), {400, 56});
    return top.draw(wingedSun(150).shadowed({1.5, {0, 1}}), {400, 15});
}

/// The game writes the total on its tablet, centred on (255, 227).
Image totalWin() {
    Image picture(510, 350);
    glow(picture, picture.box(), Color{0x14042C, 0.95});
    rays(picture, {255, 165}, {Color{0xFFD060, 0.9}, 24, 176});
    picture.draw(wingedSun(500).shadowed({3, {0, 4}}), {255, 104});
    picture.draw(tablet({420, 164}, 11), {255, 196});
    picture.draw(pharaoh(122).shadowed({3, {0, 3}}), {255, 66});
    write(picture, "TOTAL WIN", {255, 162}, inscription(54, CARNELIAN));
    picture.draw(plate({324, 60}, {.face = WELL, .rimWidth = 2.5, .radius = 30}), {255, 227});
    picture.draw(hoard({170, 84}, 5), {88, 290}).draw(hoard({170, 84}, 6), {422, 290});
    return picture.draw(scarab(62, 1).shadowed(), {255, 292});
}

}  // namespace

void orderBonus(const Title& title, const Once& view, const Once& wall) {
    const Once hall = [=] { return emptyHall(*wall); };
    title.picture("bonusGame.background", [=] { return selection(*hall, false); });
    title.picture("bonusGame.bonusGFX_R", [=] { return selection(*hall, true).cropped(HIGHLIGHT); });
    title.picture("bonusGame.okButton", okButton);
    title.overlay("bonusGame.awardTablet", [] {
        Image award = tablet(TABLET.size(), 10);
        // The same width of 640 and the same 4 below the centre as the relief in `emptyHall`, so
        // the faint sun matches the relief that the tablet covers.
        award.draw(wingedSun(640).silhouette(Color{0x5A80FF, 0.1}), award.centre() + Point{0, 4});
        return award;
    });
    title.picture("featureGame.featureBanner", [=] { return banner(*view); });
    title.picture("featureGame.totalWin", totalWin);
}

}  // namespace quenzy::baker::temple
