// Tazzuko: a desert fiesta at sunset, with bunting, mesas and a mouse that is after the cheese.

#include <fmt/format.h>

#include "Baker/TitleKit.hpp"
#include "Rules/TitleKey.hpp"
#include "Tazzuko/Fiesta.hpp"

namespace quenzy::baker {

namespace {

using namespace fiesta;

constexpr Paint ADOBE_DRUM =
    Paint::horizontal({{0, 0xE8B878}, {0.3, 0xFFEBC4}, {0.55, 0xFFF4DC}, {1, 0xE8B878}});
// Shared by figures, glazed tiles and card letters, so that all of them seem lit from the same
// side.
constexpr Shadow ON_DRUM{2.5, {1, 3.5}, {0x5A2408, 0.5}};
constexpr Plate TILE_PANEL{.face = Paint::vertical({{0, 0xFFF1D0}, {1, 0xF4C884}}),
                           .rim = TERRACOTTA,
                           .rimWidth = 3,
                           .radius = 14,
                           .sunken = 0.2};

// Turning the figure before shadowing it keeps the shadow falling the same way at any tilt, as for
// the pepper at -20. The closure holds only a view of the motif's name, so the characters must
// outlive it, as string literals do.
Once onDrum(std::string_view motif, double size, double tilt = 0) {
    return [=] { return motifFigure(motif, size).rotated(tilt).shadowed(ON_DRUM); };
}

/// A round tile of glazed clay behind a high symbol; each has its own outline.
Once glaze(const Path& shape, const Paint& face) {
    // The capture copies the shape and the face, so callers may pass temporaries such as a freshly
    // built star.
    return [=] {
        Image tile = plate(shape, {.face = face, .rim = GOLD, .rimWidth = 3.5, .sunken = 0.2});
        // Atop confines the rays to the clay; otherwise their radius of 70 would carry them past a
        // tile of radius 57.
        rays(tile, tile.centre(), {WHITE.faded(0.25), 16, 70, 0, 0.5, Blend::Atop});
        return tile.outlined(1, EARTH).shadowed(ON_DRUM);
    };
}

Motion confetti() {
    return stream(
        [] {
            Image bit(10, 6);
            bit.fill(Path::rounded({0, 0, 10, 6}, 2), Color{0xFF3C8C});
            return bit.rotated(30);
        },
        {0, 70}, 6, 3);
}

SymbolArt wild() {
    // The swing is added to the rotation instead of replacing it, so that it can be combined with
    // other motions that turn the same pose. The swell scales the swing over the course of the
    // phase.
    const Motion whiskers(
        [](Pose& pose) { pose.placement.rotation += 8 * wave(pose.phase, 4) * swell(pose.phase); });
    return {.figure = onDrum("mouse-face", 92),
            .motion = halo(0xFFF0A0) + burst(0xFFE070) + bounce(9).times(2) + whiskers + shine() + twinkle(4),
            .back = glaze(Path::star({}, 58, 48, 12), TURQUOISE_GLAZE),
            .front = tag("WILD", PINK, 44, 100, caption(20)),
            .offset = {0, -8}};
}

SymbolArt scatter() {
    return {.figure = onDrum("cheese-wedge", 84),
            .motion = burst(0xFFF4A0, 16) + pulse(0.12).times(2) + flip().during(0.5, 1) + twinkle(6),
            .back = glaze(Path::circle({}, 57), RED),
            .front = tag("SCATTER", GREEN, 44, 116, caption(18)),
            .offset = {0, -8}};
}

/// A card symbol in western letters, with its own little charm of the fiesta.
SymbolArt card(std::string_view letter, const Paint& enamel, std::string_view charm, Point charmAt,
               const Motion& motion) {
    const Once figure = [=] {
        const Lettering style{.font = Typeface::Rye,
                              .size = 92,
                              .face = enamel,
                              .edge = EARTH,
                              .edgeWidth = 2.2,
                              .rim = CREAM,
                              .rimWidth = 3.5,
                              .bevel = 2,
                              .maxWidth = 104};
        Image image(134, 134);
        // The charm goes under the letter, which may overlap it and must stay readable. Both are
        // shadowed together afterwards, so the letter casts no shadow on the charm.
        image.draw(motifFigure(charm, 38), charmAt);
        image.draw(text(letter, style), {67, 70});
        return image.shadowed(ON_DRUM);
    };
    // The halo takes its tint from the enamel's second colour stop, so an enamel needs at least
    // two. For PINK that is 0xF0287A, the tone at 0.45, which is then lightened.
    const Color light = enamel.stops()[1].color;
    return {figure, halo(light.lighter(0.4)) + burst(WHITE.faded(0.7)) + motion + shine() + twinkle(3)};
}

std::map<std::string, SymbolArt> symbols() {
    // These keys are the symbols' names, not the motifs': "corn" is drawn with "ear-of-corn". The
    // mouse pick's fruits and the examples in the rules use the same keys, so a renamed symbol has
    // to change there too.
    return {
        {"mouse", wild()},
        {"scatter", scatter()},
        {"sun", {onDrum("sun-with-face", 108), burst(0xFFE070, 18) + spin(30) + pulse(0.08) + shine()}},
        {"maracas",
         {onDrum("maracas", 104), halo(0xFF8AD0) + shake(4) + sway(14, {0.5, 0.9}).times(4) + confetti()}},
        {"paprika",
         {onDrum("hot-pepper", 104, -20),
          halo(0xFF6030) + jelly(0.14).times(2) + splash(0xFF3010, 10) + shine()}},
        {"corn",
         {onDrum("ear-of-corn", 104), halo(0xFFE880) + bounce(8) + splash(0xFFF0A0, 12, 5) + shine(0.5)}},
        {"cactus",
         {onDrum("cactus", 104), halo(0x90FF90) + sway(9, {0.5, 1}).times(2) + twinkle(5, 0xFFFFFF)}},
        {"ace", card("A", RED, "hot-pepper", {104, 30}, pulse(0.12).times(2))},
        {"king", card("K", VIOLET, "sun-with-face", {106, 32}, flip())},
        {"queen", card("Q", PINK, "cactus", {30, 104}, sway(10).times(2))},
        {"jack", card("J", BLUE, "maracas", {30, 32}, bounce(8).times(2))},
        {"ten", card("10", GREEN, "ear-of-corn", {106, 104}, jelly())},
        {"nine", card("9", ORANGE, "cheese-wedge", {104, 104}, sway(9, {0.5, 0.9}).times(2))},
    };
}

/// The panel's side meters begin at y 137 and 135, well below these reels, so a cap on each side carries
/// the meters' columns up to the top of the reels' cabinet.
void capSideMeters(Image& page, const Title& title, double margin) {
    constexpr double METER_TOP = 135;
    // The cap starts level with the cabinet's edge, so the margin must be the one the reels were
    // mounted with. It ends at 141, a few pixels past the start of either meter, which leaves no
    // gap between them.
    const double top = title.reelArea().y - margin;
    const Plate cap{.face = TERRACOTTA, .rim = GOLD, .rimWidth = 2.5, .radius = 6, .sunken = 0.4};
    for (const auto& [box, motif] : {std::pair{Box{0, top, 47, METER_TOP + 6 - top}, "hot-pepper"},
                                     std::pair{Box{752, top, 48, METER_TOP + 6 - top}, "sun-with-face"}}) {
        page.draw(plate(box.size(), cap).shadowed({2, {0, 1.5}, EARTH.faded(0.6)}), box.centre());
        page.draw(motifFigure(motif, 26).shadowed({1, {0, 1}}), box.centre() - Point{0, 2});
    }
}

Image gamePage(const Title& title) {
    constexpr double CABINET_MARGIN = 6;
    Image page = sunsetSky(STAGE);
    mesas(page, 505);
    mountReels(page, title,
               {.body = ADOBE, .margin = CABINET_MARGIN, .rim = GOLD, .rimWidth = 4.5, .radius = 8});
    capSideMeters(page, title, CABINET_MARGIN);
    // Hangs in front of the cabinet and the caps. In the middle the cord sinks to y 26 and a
    // flag's tip to 53, so the title's name, centred at y 56, has to be written later to stay on
    // top.
    bunting(page, 0, 800, 8, 18);
    // The panel's rank badge covers the top-left corner, and the feature banner everything above y 88,
    // so the figures keep above that line.
    page.draw(motifFigure("maracas", 60).shadowed(), {160, 50}, {.rotation = -20});
    page.draw(motifFigure("cactus", 70).shadowed(), {754, 48}, {.stretch = {-1, 1}});
    page.draw(motifFigure("hot-pepper", 56).shadowed(), {628, 50}, {.rotation = 24});
    write(page, "TAZZUKO", {400, 56}, logo(74).within(400));
    sparkle(page, {236, 30}, 12);
    sparkle(page, {560, 78}, 9);
    return page;
}

// Both the paytable and the marker for its wins are built from this look, so a change of width or
// strip reaches both.
PaytableLook paytableLook() {
    return {.width = 240,
            .stripWidth = 128,
            .panel = TILE_PANEL,
            .strip = Color{0x5A2408, 0.72},
            .count = caption(16, 0xFFE070)};
}

Image paytablePage(const Title& title) {
    Image page = fiestaBackdrop();
    write(page, "PAYTABLE", {400, 42}, logo(50));
    drawPaytable(page, title, paytableLook());
    const Lettering note = caption(19);
    write(page, "Values are credits at your current bet.", {400, 508}, note);
    write(page, "A line that the WILD mouse completes pays double.", {400, 538}, note);
    write(page, "Scatters pay anywhere, times your total bet.", {400, 568}, note);
    return page;
}

Image rulesPage(const Title& title) {
    const RulesLook look{.panel = TILE_PANEL,
                         .heading = {.font = Typeface::Rye, .size = 20, .face = 0xB8201C, .tracking = 0.5},
                         .words = {.font = Typeface::SansBold, .size = 14, .face = EARTH, .leading = 1.17},
                         .number = {.size = 13, .face = EARTH},
                         .cell = Color{0x8A4010, 0.2},
                         .litCell = TURQUOISE_GLAZE,
                         .line = 0xE0205C};
    // The texts are fixed and don't follow the game's settings. The pick's 10, 15, 20, 25 and 30
    // games repeat the numbers in its table of fruits, and both places must change together.
    const std::vector<Rule> rules{
        {"LINE WINS",
         "Equal symbols side by side on an active line win from the leftmost reel on, times your bet per "
         "line. Each line pays its highest win.",
         {"paprika"}},
        {"WILD",
         "The mouse stands in for every symbol but the cheese, and doubles each win that it completes.",
         {"mouse"}},
        {"SCATTER",
         "Two or more cheeses anywhere pay times your total bet. Three or more start the mouse pick.",
         {"scatter"}},
        {"MOUSE PICK",
         "Tap a cell and the mouse uncovers its fruit. The first fruit found three times wins: cactus 10, "
         "corn 15, paprika 20, maracas 25, sun 30 feature games.",
         {"sun"}},
        {"FEATURE GAMES",
         "They are free, at the bet that won them, and every win in them counts double. Three cheeses in "
         "one of them add a new pick.",
         {"maracas"}},
        doubleUpRule(),
    };
    Image page = fiestaBackdrop();
    write(page, "HOW TO WIN", {400, 34}, logo(40));
    // The rules end at y 400 and the lines begin at 408, which leaves a gap of 8 and 10 free at
    // the foot of a page 600 high. A longer rule has to fit its share of the upper box.
    drawRules(page, title, {16, 64, 768, 336}, rules, look);
    drawLines(page, title, {16, 408, 768, 182}, look);
    return page;
}

}  // namespace

// Registers the title's pages, reels and pictures under the names given here, then hands over to
// the two bonus parts. Each lambda captures the title by value, because the local one is gone once
// this function returns; capturing it by reference would leave a painter that runs later with a
// dangling title.
void describe(Bakery& bakery) {
    const Title title(bakery, TitleKey::TAZZUKO);
    title.page("background", [=] { return gamePage(title); });
    title.page("winTable", [=] { return paytablePage(title); });
    title.page("gameRules", [=] { return rulesPage(title); });
    title.reels(ADOBE_DRUM, symbols());
    title.picture("slot", [=] { return drumShade(title, {0x6A2408, 0.45}, 0.1); });
    title.picture("frame", [=] { return winFrame(title.cellSize(), 0xFFE040, GOLD, 12); });
    // Differs from the ordinary win frame only in its colours; both take the cell's size from the
    // title, so they fit the same cells.
    title.picture("frameScatter", [=] { return winFrame(title.cellSize(), 0xFF3050, RED, 12); });
    title.picture("marker", [=] { return payMarker(title, paytableLook(), 0xFF2A6A); });
    describeMousePick(title);
    describeFeatureGames(title);
}

}  // namespace quenzy::baker
