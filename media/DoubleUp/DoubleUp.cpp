// The gamble screen: its cards, the two chips that pick a colour, and the controls on the bar.

#include "Cards.hpp"
#include "Panel/BarLook.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy::baker {
namespace {

constexpr double CHIP_RADIUS = 92;
constexpr double INLAY_RADIUS = 66;
// The number must be even, or two equal suits would meet where the ring closes.
constexpr int EDGE_SPOTS = 8;
constexpr int TAKE_WIDTH = 140;

struct Chip {
    std::string_view word;
    Color clay;
    Suit left;
    Suit right;
};

/// The clay ring, with white spots round its edge and small suits between them.
Image chipBody(const Chip& chip) {
    // The paint fills the whole square. The chip becomes round at the clip below, which has to
    // come before the bevel so that the bevel follows the round edge.
    Image body(2 * CHIP_RADIUS, 2 * CHIP_RADIUS,
               Paint::vertical({{0, chip.clay.lighter(0.16)}, {0.5, chip.clay}, {1, chip.clay.darker(0.4)}}));
    const Point centre = body.centre();
    for (int spot = 0; spot < EDGE_SPOTS; ++spot) {
        const double degrees = 360.0 * spot / EDGE_SPOTS;
        // Centred 88 above the middle and 28 high, a spot reaches from 74 to 102, and the clip
        // trims it flush with the chip's edge at 92. The suits, centred at 80, stay between the
        // inlay's 66 and that edge.
        const Path white = Path::rounded(Box::around(centre - Point{0, CHIP_RADIUS - 4}, {27, 28}), 3);
        const Path sign = pip(spot % 2 == 0 ? chip.left : chip.right, 13).moved(centre - Point{0, 80});
        body.fill(white.rotated(degrees, centre), 0xFFF8E8);
        // With eight spots 45 degrees apart, the extra 22.5 puts the suit midway between two of
        // them.
        body.fill(sign.rotated(degrees + 180.0 / EDGE_SPOTS, centre), WARM_LIGHT);
    }
    return body.clip(Path::circle(centre, CHIP_RADIUS)).beveled({.width = 4, .light = 0.5, .gleam = 0.3});
}

Image chipInlay(const Chip& chip) {
    const Paint face =
        Paint::radial({{0, chip.clay.lighter(0.2)}, {1, chip.clay.darker(0.45)}}, {0.5, 0.35}, 0.7);
    Image inlay = plate(Path::circle({}, INLAY_RADIUS), {.face = face, .rimWidth = 5});
    const Point centre = inlay.centre();
    inlay.fill(Path::ellipse(Box::around(centre - Point{0, 31}, {94, 54})), GLOSS.faded(0.4));
    // The side sets both place and tilt: -1 puts the left suit 22 left of the middle, leaning 9
    // degrees to the left, and 1 mirrors that.
    for (const auto& [suit, side] : {std::pair{chip.left, -1}, std::pair{chip.right, 1}}) {
        const Image sign = Image::of(pip(suit, 38), inkOf(suit)).outlined(2.5, PEARL);
        inlay.draw(sign.shadowed({1.5, {0, 1.5}}), centre + Point{side * 22, -19}, {.rotation = side * 9.0});
    }
    write(inlay, chip.word, centre + Point{0, 23}, buttonLettering(33, chip.clay.darker(0.7)).within(94));
    return inlay;
}

Image colourButton(const Chip& chip) {
    Image body = chipBody(chip);
    // The inlay covers the middle of the ring, so it goes on after chipBody has clipped and
    // bevelled it.
    body.draw(chipInlay(chip).shadowed({1.5, {0, 0}}), body.centre());
    // The gold edge lifts the black chip off the dimmed page.
    return body.outlined(2.5, GOLD).extruded({0, 5}, 0x6A3A04).shadowed({3, {0, 3}});
}

Image buttonGlow() {
    Image image(300, 300);
    const Point centre = image.centre();
    const Color light = 0xFFC93C;
    // The last stop has no opacity left, so the light fades out without a hard rim.
    image.fill(
        Paint::radial({{0.6, 0xFFFBE0}, {0.68, light}, {0.8, light.faded(0.35)}, {1, light.faded(0)}}));
    rays(image, centre, {.color = {0xFFF2B8, 0.9}, .radius = 150, .width = 0.35});
    for (const double degrees : {-140, -55, 15, 70, 150}) {
        sparkle(image, centre + polar(118, degrees), 15);
    }
    return image;
}

/// The game writes the amount 17 below the middle.
Image nextWinPlate() {
    Image image = tab(200, STEEL, 0.15);
    Image well = plate({176, 42}, {.face = WELL, .rimWidth = 1.5, .radius = 9, .sunken = 0.8});
    // The light is centred on the well's lower edge, and Atop holds back the part that would fall
    // outside the well.
    glow(well, Box::around(well.box().at(0.5, 1), {190, 50}), {0xFF9A1E, 0.4}, Blend::Atop);
    label(image, "NEXT WIN", 100, 2.5);
    // At x 12 the well, 176 wide, leaves 12 on either side of the tab's 200, and its middle comes
    // to y 57.
    return image.paste(well, {12, 36});
}

void takeLabel(Image& image, std::string_view share, Point centre, Color edge) {
    write(image, "TAKE", centre - Point{0, 16}, buttonLettering(21, edge));
    write(image, share, centre + Point{0, 11}, buttonLettering(35, edge));
}

Image takeHalfButton() {
    Image image = tab(TAKE_WIDTH, BLUE, 0.7);
    takeLabel(image, "HALF", {70, 44}, 0x08205E);
    return image;
}

/// It takes the place of the spin button.
Image takeAllButton() {
    Image image = segment(TAKE_WIDTH);
    image.paste(button({138, 75}, "", {.radius = 24}), {0, 6});
    // The label is centred on the button, which is 138 wide and starts at x 0, hence 69 and not
    // half of TAKE_WIDTH.
    takeLabel(image, "ALL", {69, 42}, 0x0B4A0C);
    return image;
}

void describeAce(Bakery& bakery, Suit suit, const GameCoreFiles::File& large,
                 const GameCoreFiles::File& small) {
    // The suit is captured by value, so the recipe does not lean on this call's parameter.
    bakery.picture(resource(large), [suit] { return ace(suit); });
    bakery.picture(resource(small), [suit] { return smallAce(suit); });
}

}  // namespace

void describe(Bakery& bakery) {
    const auto files = GameCoreFiles().doubleUp;
    describeAce(bakery, Suit::Spades, files.spadesAce, files.symSpadesAce);
    describeAce(bakery, Suit::Hearts, files.heartsAce, files.symHeartsAce);
    describeAce(bakery, Suit::Diamonds, files.diamondsAce, files.symDiamondsAce);
    describeAce(bakery, Suit::Clubs, files.clubsAce, files.symClubsAce);
    // The two names are easily swapped: backCard is the large card's back, and back is the small
    // one's.
    bakery.picture(resource(files.backCard), cardBack);
    bakery.picture(resource(files.back), smallCardBack);

    bakery.picture(resource(files.black), [] {
        // The suits on each chip have to match the split in inkOf, which prints hearts and
        // diamonds red and the others dark.
        return colourButton({"BLACK", 0x1C1B28, Suit::Spades, Suit::Clubs});
    });
    bakery.picture(resource(files.red), [] {
        return colourButton({"RED", 0xD8142A, Suit::Hearts, Suit::Diamonds});
    });
    bakery.picture(resource(files.glowRed), buttonGlow);
    bakery.picture(resource(files.buttonNextWin), nextWinPlate);
    bakery.picture(resource(files.buttonTakeHalf), takeHalfButton);
    bakery.picture(resource(files.buttonTakeAll), takeAllButton);
}

}  // namespace quenzy::baker
