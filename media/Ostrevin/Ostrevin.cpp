// Ostrevin: an inventor's workshop of parchment, ink and brass, with his cylinder of wonders.

#include <array>
#include <cmath>

#include "Baker/TitleKit.hpp"
#include "Rules/TitleKey.hpp"
#include "Titles/Ostrevin/Data/SymbolsOstrevin.hpp"

namespace quenzy::baker {

namespace {

constexpr Paint PARCHMENT = Paint::radial({{0, 0xFBEFCF}, {0.7, 0xEBD29E}, {1, 0xC9A566}}, {0.5, 0.45}, 0.8);
constexpr Paint PARCHMENT_DRUM = Paint::horizontal({{0, 0xD9BC84}, {0.5, 0xFCF2D8}, {1, 0xD9BC84}});
constexpr Paint BRASS = Paint::vertical({{0, 0xFFF0B0}, {0.4, 0xD9A53C}, {1, 0x6A4410}});
constexpr Paint WALNUT = Paint::vertical({{0, 0x6A3E1C}, {0.5, 0x3E2210}, {1, 0x1E0E06}});
constexpr Paint INK_BLUE = Paint::vertical({{0, 0x3A5AB8}, {1, 0x08256A}});
constexpr Color INK = 0x2A1606;
constexpr Shadow ON_DRUM{2, {0.5, 2.5}, {0x3A2008, 0.55}};
// At an opacity of 0.93 the panel lets the page's sketches show through faintly.
constexpr Plate PANEL{.face = Paint::vertical({{0, {0x3E2210, 0.93}}, {1, {0x1E0E06, 0.93}}}),
                      .rim = BRASS,
                      .rimWidth = 2.5,
                      .radius = 10};

Lettering engraved(double size, const Paint& face = BRASS) {
    return {.font = Typeface::Cinzel, .size = size, .face = face, .edge = INK, .edgeWidth = 2, .bevel = 1};
}

/// A card symbol: the letter in ink or brass, with a sketch of the workshop behind it.
SymbolArt card(std::string_view letters, const Paint& face, std::string_view sketch, const Motion& motion) {
    // The recipes here capture by value. That copies the paint, but of letters and sketch just the
    // views, so callers must pass text that outlives the art, as the literals in symbols() do.
    return {.figure =
                [=] {
                    Image figure(110, 110);
                    figure.draw(icon(sketch, 84, Color{0x7A5424, 0.28}), figure.centre());
                    // Two letters need a smaller size to fit the same figure: "10" is set at 64, a
                    // single letter at 78.
                    figure.draw(text(letters, engraved(letters.size() > 1 ? 64 : 78, face)), figure.centre());
                    return figure.shadowed(ON_DRUM);
                },
            .motion = motion};
}

/// A high symbol: a brass-rimmed medallion with a drawing of the master's.
SymbolArt medallion(std::string_view motif, const Paint& ground, const Motion& motion, double size = 96) {
    // The drawing takes 78 percent of size, so about 75 at the default 96, and leaves a band of
    // the disc behind free round it. As in card, motif must outlive the recipe.
    return {.figure =
                [=] { return icon(motif, size * 0.78, INK_BLUE).outlined(1.2, 0xFFF4D8).shadowed(ON_DRUM); },
            .motion = motion,
            .back =
                [=] {
                    // The corner radius is half the side, which makes the square plate a circle:
                    // 96 gives a disc 108 across with radius 54.
                    Image disc =
                        plate({size + 12, size + 12},
                              {.face = ground, .rim = BRASS, .rimWidth = 4, .radius = (size + 12) / 2});
                    // The rays reach out to size, well beyond the disc's own radius, and Atop cuts
                    // them off at its rim.
                    rays(disc, disc.centre(),
                         {.color = WHITE.faded(0.25), .count = 16, .radius = size, .blend = Blend::Atop});
                    return disc.shadowed(ON_DRUM);
                }};
}

// These keys are used again as plain strings in paytableLook, rulesPage and the cylinder's ORDER,
// so a key renamed here must be renamed there as well.
std::map<std::string, SymbolArt> symbols() {
    return {
        {"ten", card("10", INK_BLUE, "quill-ink", bounce(6) + shine())},
        {"jack", card("J", INK_BLUE, "compass", jelly(0.1) + shine())},
        {"queen", card("Q", RED, "sundial", sway(10, {0.5, 0.8}) + shine())},
        {"king", card("K", BRASS, "gears", pulse(0.08) + shine() + twinkle(3))},
        {"ace", card("A", BRASS, "scroll-unfurled", bounce(8) + shine() + twinkle(4))},
        {"fly", medallion("hang-glider", SEA, hover({10, 6}) + sway(12) + twinkle(4))},
        {"boat", medallion("caravel", JADE, ripple(4, 1.5) + sway(8, {0.5, 0.9}) + shine())},
        {"circle", medallion("vitruvian-man", SEPIA, spin(360) + halo(0xFFE090) + shine())},
        {"mona", medallion("mona-lisa", WINE, pulse(0.1) + halo(0xFFD070) + shine() + twinkle(6), 100)},
        {"scatter",
         {.figure = [] { return icon("cog", 88, BRASS).beveled().outlined(1.2, INK).shadowed(ON_DRUM); },
          .motion = spin(90) + burst(0xFFF0A0) + twinkle(6),
          .front = tag("WILD SCATTER", RED, 42, 124, caption(15)),
          .offset = {0, -10}}},
    };
}

/// A sheet of the master's notes: parchment, ruled lines and faded sketches.
Image notes(Size size, unsigned seed) {
    // The seed varies the stains: callers pass 3, 5, 7 and 9, so their sheets do not look alike.
    Image page(size, PARCHMENT);
    page.paste(clouds(size, {90, 60}, {0x8A5A24, 0.14}, seed));
    int sketch = 0;
    for (const char* motif : {"gears", "hang-glider", "compass", "vitruvian-man", "caravel", "sundial"}) {
        // The sketches step 130 to the right and alternate between y 80 and y 410, and their tilt
        // cycles through -8, 0 and 8 degrees. These places do not depend on size, so a smaller
        // sheet such as cylinderBack's shows just those that fall within it.
        const Point at{90 + 130.0 * sketch, 80 + 330.0 * (sketch % 2)};
        page.draw(icon(motif, 120, Color{0x6A4418, 0.16}), at, {.rotation = 8.0 * (sketch % 3) - 8});
        ++sketch;
    }
    // The darkening comes last so that it covers the sketches as well as the parchment.
    vignette(page, 0.45, 0x3A2008);
    return page;
}

Image gamePage(const Title& title) {
    Image page = notes(STAGE, 3);
    page.fill(Box{0, 0, STAGE.width, 112}, WALNUT);
    // Centred on y 112 and 10 high, the brass strip covers the seam where the walnut header meets
    // the parchment.
    page.draw(border({STAGE.width, 10}, 0, 3, BRASS), {400, 112});
    mountReels(page, title, {.body = 0x3E2210, .margin = 6, .rimWidth = 4, .radius = 4});
    // The rank plate takes the top-left corner: the gears flank the name clear of it, and the corners
    // below carry the workshop's instruments.
    for (const double x : {168, 632}) {
        page.draw(icon("gears", 74, BRASS).beveled().shadowed(), {x, 58});
    }
    page.draw(icon("compass", 52, BRASS).beveled().shadowed(), {62, 80}, {.rotation = -10});
    page.draw(icon("sundial", 56, BRASS).beveled().shadowed(), {740, 60}, {.rotation = 10});
    // Held within 340, the name spans at most x 230 to 570. The gears, 74 wide at 168 and 632, end
    // at 205 and begin again at 595.
    write(page, "OSTREVIN", {400, 60}, engraved(72).within(340));
    sparkle(page, {250, 34}, 12);
    sparkle(page, {560, 84}, 9);
    return page;
}

/// Three columns around the values, which stand where the game writes them: the drawings on the left,
/// the cog in the middle and the instruments on the right. The royals share the bottom row, the low ones
/// reaching under the cog to have room for all three.
PaytableLook paytableLook() {
    // paytablePage and the pay marker both take their look from here, so moving a panel moves it
    // for both.
    return {.stripWidth = 166,
            .panel = PANEL,
            .count = caption(16, 0xFFE08A),
            .panels = {{"mona", {2, 62, 280, 155}},
                       {"boat", {2, 242, 280, 155}},
                       {"king", {2, 446, 280, 120}},
                       {"scatter", {287, 62, 177, 292}},
                       {"circle", {470, 62, 328, 155}},
                       {"fly", {470, 242, 328, 155}},
                       {"queen", {290, 446, 508, 120}}}};
}

Image paytablePage(const Title& title) {
    Image page = notes(STAGE, 5);
    write(page, "PAYTABLE", {400, 32}, engraved(40));
    drawPaytable(page, title, paytableLook());
    // The note fills the gap in the middle column: the cog's panel ends at y 354 and the bottom
    // row starts at 446, which puts the middle at 400.
    write(page, "Values are credits\nat your current bet.", {376, 400}, caption(15, INK, 0xFFF4D8));
    return page;
}

Image rulesPage(const Title& title) {
    // One look serves both the rules and the line diagrams below them, which keeps the two halves
    // of the page alike.
    const RulesLook look{
        .panel = {.face = PARCHMENT, .rim = BRASS, .rimWidth = 2, .radius = 6, .sunken = 0.25},
        .heading = engraved(20, RED),
        .words = {.font = Typeface::SansBold, .size = 14, .face = INK, .leading = 1.17},
        .number = {.size = 13, .face = INK},
        .cell = Color{0x7A4410, 0.22},
        .litCell = BRASS,
        .line = 0xC01830};
    // The list that closes a rule holds symbol keys from symbols(), not words to print. The texts
    // become part of the picture, so a change to how the game pays has to be made here too.
    const std::vector<Rule> rules{
        {"LINE WINS",
         "Equal symbols side by side on an active line win from the leftmost reel, times your bet per line. "
         "The four drawings pay from two.",
         {"mona"}},
        {"WILD SCATTER",
         "The cog stands in for every symbol. Three or more anywhere pay times your total bet and turn the "
         "cylinder.",
         {"scatter"}},
        {"THE CYLINDER",
         "It stops on one symbol, which becomes the feature symbol of 10 feature games at the bet that won "
         "them.",
         {"circle"}},
        {"FEATURE SYMBOL",
         "After each feature game it fills every reel that shows it, if that pays, and each line pays it as "
         "a line of that many reels.",
         {"boat"}},
        {"MORE GAMES",
         "Three or more cogs in a feature game add 10 feature games. The feature symbol stays the same.",
         {"fly"}},
        doubleUpRule(),
    };
    Image page = notes(STAGE, 7);
    write(page, "HOW TO WIN", {400, 34}, engraved(40));
    // The rules end at y 392 and the lines start at 400, so growing one box means shrinking the
    // other.
    drawRules(page, title, {16, 66, 768, 326}, rules, look);
    drawLines(page, title, {16, 400, 768, 188}, look);
    return page;
}

/// The cylinder of wonders: a drum of the nine symbols, four cells apart, turning upwards.
Animation cylinder(const Title& title) {
    // The title is captured by value, so the animation keeps its own copy instead of a reference
    // to the caller's.
    return [=](const Beat& beat) {
        static constexpr std::array<const char*, 9> ORDER{"ten",  "ace",   "jack", "king", "circle",
                                                          "boat", "queen", "fly",  "mona"};
        Image drum(beat.size,
                   Paint::horizontal(
                       {{0, 0x6A4410}, {0.2, 0xE8D2A0}, {0.5, 0xFFF6DE}, {0.8, 0xE8D2A0}, {1, 0x6A4410}}));
        const double cell = beat.size.height / 2;  // two symbols show at a time
        // The whole part of turn picks the symbol and the fraction moves it. At frame 6 turn is
        // 1.5, so slot 0 shows ORDER[1], the ace, half a cell above the middle. After 36 frames
        // the drum is back at its start.
        const double turn = beat.frame / 4.0;      // a symbol every four cells
        // Four slots are needed although two symbols show: slot -1 is still leaving at the top
        // while slot 2 comes in from below.
        for (int slot = -1; slot <= 2; ++slot) {
            // The remainder of a negative number is negative in C++, hence the added 9 and the
            // second remainder. At turn 0, slot -1 gives -1, then 8, which is "mona".
            const int index = ((static_cast<int>(std::floor(turn)) + slot) % 9 + 9) % 9;
            const double y = beat.size.height / 2 + (slot - (turn - std::floor(turn))) * cell;
            drum.draw(title.cutOut(ORDER[static_cast<std::size_t>(index)]), {beat.size.width / 2, y},
                      {.scale = 0.66});
        }
        // The shade goes over the symbols too, so that they seem to curve away with the drum.
        shadeDrum(drum, drum.box(), {0x2A1406, 0.7}, 0.2);
        return drum;
    };
}

Image cylinderBack() {
    Image back(560, 330, WALNUT);
    // The sheet is 20 smaller each way than the back, which leaves an even 10 of walnut round it.
    back.paste(notes({540, 310}, 9), {10, 10});
    back.draw(border({560, 330}, 14, 6, BRASS), {280, 165});
    for (const double x : {70, 490}) {
        back.draw(icon("gears", 110, BRASS).beveled().shadowed(), {x, 170});
    }
    write(back, "THE CYLINDER OF WONDERS", {280, 40}, engraved(26, RED).within(500));
    return back;
}

Image cylinderFrame() {
    Image frame(128, 116);
    // Nothing but the border is drawn, so what lies behind the frame stays visible through its
    // middle.
    frame.draw(border({120, 108}, 10, 7, BRASS).glowing(5, 0xFFD060), frame.centre());
    return frame;
}

/// A sheet unrolled between two rods with brass finials. The game writes the "10" in red on its middle,
/// centred 10 below the picture's centre, and shows it after the cylinder has gone, so the scroll says it
/// all by itself: YOU WIN, the number, FEATURE GAMES.
Image popup() {
    constexpr Box SHEET{52, 20, 296, 180};
    constexpr Paint ROD =
        Paint::horizontal({{0, 0x7A5420}, {0.35, 0xFCF2D8}, {0.7, 0xD9BC84}, {1, 0x5A3A10}});
    Image scroll(400, 220);
    scroll.fill(Path::rounded(SHEET, 3), PARCHMENT);
    // Atop keeps the stains on the parchment and off the empty ground around it. The rods are
    // drawn later and so stay unstained.
    scroll.paste(clouds(scroll.size(), {60, 40}, {0x8A5A24, 0.12}, 11), {}, Blend::Atop);
    scroll.draw(border(SHEET.inset(30, 5).size(), 2, 2, BRASS), SHEET.centre());
    scroll.stroke(Path::rounded(SHEET, 3), INK, 2);
    // Each rod is 36 wide, so the left one spans 18 to 54 and the right one 346 to 382. Both
    // overlap the sheet, which runs from 52 to 348, by 2 and hide its cut edges.
    for (const double x : {36.0, 364.0}) {
        const Box rod{x - 18, 14, 36, 192};
        scroll.fill(Path::rounded(rod, 10), ROD);
        scroll.stroke(Path::rounded(rod, 10), INK, 2);
        for (const double y : {10.0, 210.0}) {
            scroll.draw(
                plate({44, 14}, {.face = BRASS, .rim = INK, .rimWidth = 1.5, .radius = 7, .gloss = 0.4}),
                {x, y});
        }
    }
    // The picture is 20 larger than the scroll each way, which gives the shadow room. The words
    // are placed in the picture's coordinates, where the middle is (210, 120), and leave the space
    // around y 130 for the number.
    Image picture(420, 240);
    picture.draw(scroll.shadowed({3, {0, 3}, {0x2A1406, 0.6}}), picture.centre());
    write(picture, "YOU WIN", {210, 70}, engraved(26, RED).within(250));
    write(picture, "FEATURE GAMES", {210, 184}, engraved(26, RED).within(250));
    return picture;
}

/// The game writes the count at (150, 80) and the win at (650, 80), and puts the symbol in the middle.
Image banner() {
    Image top(STAGE.width, 112, WALNUT);
    for (const double x : {150, 650}) {
        // These plates span x 15 to 285 and 515 to 785. The setting between them runs from 294 to
        // 506, so 9 is left on either side.
        top.draw(plate({270, 96}, {.face = PARCHMENT, .rim = BRASS, .rimWidth = 3, .radius = 10}).shadowed(),
                 {x, 56});
    }
    // The feature symbol's large picture hangs from (400, 10) into this setting.
    top.draw(plate({212, 102}, {.face = PARCHMENT, .rim = BRASS, .rimWidth = 3, .radius = 10, .sunken = 0.6})
                 .shadowed(),
             {400, 60});
    return top;
}

/// The game centres it on (400, 300) and writes the total 13 below that, on the ink-blue well.
Image totalWin() {
    Image picture(600, 360);
    picture.draw(plate({576, 336}, {.face = PARCHMENT, .rim = BRASS, .rimWidth = 7, .radius = 22}).shadowed(),
                 picture.centre());
    // The rays are drawn before the words and the well, so they pass behind both, and Atop keeps
    // them on the plate.
    rays(picture, {300, 180}, {Color{0xFFD060, 0.3}, 24, 290, 0, 0.5, Blend::Atop});
    write(picture, "TOTAL WIN", {300, 74}, engraved(60, RED));
    // The picture's middle is at y 180, and the well sits 13 lower to be centred on the total.
    picture.draw(plate({360, 84}, {.face = INK_BLUE, .rim = BRASS, .rimWidth = 3, .radius = 24}), {300, 193});
    for (const double x : {72, 528}) {
        picture.draw(icon("gears", 96, BRASS).beveled(), {x, 288});
    }
    return picture;
}

void orderVariants(const Title& title) {
    for (const SymbolEntry& symbol : title.symbols().symbols) {
        // The recipes capture these copies by value, so they do not refer to the loop's own
        // variables.
        const std::string key = symbol.key;
        const std::string still = symbol.image;
        title.file(SymbolsOstrevin::greyPicture(title.symbols(), symbol),
                   [=] { return title.drawn(still).toned({.saturation = 0, .brightness = 0.7}); });
        // The scatter gets a grey picture but no large one. It is also absent from the cylinder's
        // ORDER, so it does not come up there as a feature symbol.
        if (!symbol.scatter) {
            title.file(SymbolsOstrevin::largePicture(title.symbols(), symbol), [=] {
                Image large(200, 100);
                large.draw(title.cutOut(key), large.centre(), {.scale = 0.82});
                return large;
            });
        }
    }
}

}  // namespace

void describe(Bakery& bakery) {
    // This title is local to the function, so the recipes below that need it capture a copy.
    const Title title(bakery, TitleKey::OSTREVIN);
    title.page("background", [=] { return gamePage(title); });
    title.page("winTable", [=] { return paytablePage(title); });
    title.page("gameRules", [=] { return rulesPage(title); });
    // The symbols' shadows and colours are chosen for this light drum, so a darker paint here
    // would call for a new ON_DRUM as well.
    title.reels(PARCHMENT_DRUM, symbols());
    title.picture("slot", [=] { return drumShade(title, {0x3A2008, 0.55}, 0.1); });
    title.picture("frame", [=] { return winFrame(title.cellSize(), 0xFFC040, BRASS, 8); });
    // It differs from the plain win frame in its red light and rim, while the cell size and the
    // last measure are the same.
    title.picture("frameScatter", [=] { return winFrame(title.cellSize(), 0xFF3018, RED, 8); });
    title.picture("marker", [=] { return payMarker(title, paytableLook(), 0xC01830); });
    title.animation("bonusGame.zylinderSpin", cylinder(title));
    title.picture("bonusGame.zylinderBack", cylinderBack);
    title.picture("bonusGame.bonusFrame", cylinderFrame);
    title.overlay("featureGame.featureFrame", popup);
    title.picture("featureGame.featureBanner", banner);
    title.overlay("featureGame.totalWin", totalWin);
    orderVariants(title);
}

}  // namespace quenzy::baker
