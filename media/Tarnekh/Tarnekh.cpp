// Tarnekh: gods of gold and lapis in a desert temple at dusk.

#include "Baker/Title/Tile.hpp"
#include "Rules/TitleKey.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Tarnekh/Bonus.hpp"
#include "Tarnekh/Symbols.hpp"
#include "Tarnekh/Temple.hpp"

namespace quenzy::baker {

namespace {

using namespace temple;

// The height on the page at which the desert view ends and the temple wall begins. The wall strip
// and the frieze on its edge are placed from it.
constexpr double PARAPET = 136;
constexpr Paint PAPYRUS = Paint::radial({{0, 0xFFF4D4}, {0.7, 0xF2DCA4}, {1, 0xD8B070}}, {0.5, 0.5}, 0.75);

// Layers go from back to front: the wall, the desert over its upper part, the columns, then a
// strip of wall again, and at last the reels and the title.
Image gamePage(const Title& title, const Image& view, const Image& wall) {
    Image page = wall.tinted(Color{0x2A0C18, 0.35});
    page.paste(view);
    // The game sets the bowls of fire on these.
    for (const double x : {109, 692}) {
        // A column reaches from 96 to 216, but the strip of wall pasted next hides it from 136
        // down, so 40 pixels stand above the parapet.
        page.draw(column({44, 120}), {x, 156});
    }
    // This needs the same tint as the page above, or the strip would stand out from the rest of
    // the wall.
    page.paste(wall.cropped({0, PARAPET, STAGE.width, 200}).tinted(Color{0x2A0C18, 0.35}), {0, PARAPET});
    mountReels(page, title, {.body = INK, .margin = 6, .rimWidth = 4.5, .radius = 3});
    const std::vector<Box> windows = title.windows();
    // Starting at 1 pairs each window with the one before it, so five windows get four friezes and
    // none at the outer edges. The extra 6 lets a frieze reach 3 beyond the windows at the top and
    // the bottom.
    for (std::size_t gap = 1; gap < windows.size(); ++gap) {
        const Point middle = (windows[gap - 1].centre() + windows[gap].centre()) * 0.5;
        page.draw(frieze({10, windows[gap].height + 6}), middle);
    }
    // The frieze spans 124 to 138 and so covers the joint at 136.
    page.draw(frieze({STAGE.width, 14}).shadowed({2, {0, 2}}), {400, PARAPET - 5});
    page.draw(wingedSun(450).shadowed({3, {0, 3}}), {400, 31});
    write(page, "TARNEKH", {400, 82}, inscription(76).within(372));
    sparkle(page, {262, 58}, 13);
    sparkle(page, {508, 100}, 9);
    return page;
}

/// The temple's inside, by torchlight.
Image chamber(const Image& wall) {
    Image page = wall.tinted(Color{0x2A0C18, 0.3});
    glow(page, page.box().inset(-60, 40), Color{0xFFA040, 0.4}, Blend::Screen);
    // Comes after the glow, so that the torchlight darkens towards the edges too.
    vignette(page, 0.6);
    return page;
}

/// Each panel reaches round its strips to the right, where its symbols stand.
PaytableLook paytableLook(const Title& title) {
    PaytableLook look{.stripWidth = 150,
                      .panel = {.face = Paint::horizontal(
                                    {{0, 0x0A0E3C}, {0.5, 0x141F70}, {0.78, 0x2A4CC0}, {1, 0x101860}}),
                                .rimWidth = 3,
                                .radius = 3},
                      .strip = BLACK.faded(0.55),
                      .count = caption(15, 0x8FF0E4)};
    for (const PayBlock& block : payBlocks(title)) {
        const Point first = block.rows.front().value;
        // Blocks whose first value lies above 100 are the top ones, and get a panel 30 wider.
        const bool isLintel = first.y < 100;
        look.panels[block.keys.front()] = {first.x - 158, first.y - 17, isLintel ? 335 : 305, 94};
    }
    return look;
}

Image paytablePage(const Title& title, const Image& wall) {
    Image page = chamber(wall);
    page.draw(column({76, 530}), {34, 265}).draw(column({76, 530}), {766, 265});
    drawPaytable(page, title, paytableLook(title));
    // Counts up for each block that gets writing, so the lines differ from one another but come
    // out the same at each run.
    unsigned seed = 0;
    for (const PayBlock& block : payBlocks(title)) {
        if (block.rows.size() == 3) {
            page.draw(writing({146, 13}, WIRE.faded(0.5), ++seed), block.rows.back().value + Point{-72, 21});
        }
    }
    // The footer's upper edge at 526 is hidden by the frieze, which is drawn over it from 521.5 to
    // 532.5.
    page.fill(Box{0, 526, STAGE.width, 74}, Paint::vertical({{0, 0x1C1048}, {1, 0x0A0620}}));
    page.draw(frieze({STAGE.width, 11}).shadowed(), {400, 527});
    write(page, "PAYTABLE", {400, 564}, inscription(46));
    write(page, "Values are credits\nat your current bet.", {140, 565}, caption(17));
    write(page, "A line that the WILD\ncompletes pays double.", {660, 565}, caption(17));
    return page;
}

Image rulesPage(const Title& title, const Image& wall) {
    const RulesLook look{.panel = {.face = PAPYRUS, .rim = STONE, .rimWidth = 2, .radius = 3, .sunken = 0.25},
                         .heading = {.font = Typeface::Caesar, .size = 21, .face = 0xA8180E, .tracking = 0.6},
                         .words = {.font = Typeface::SansBold, .size = 14, .face = INK, .leading = 1.17},
                         .number = {.size = 13, .face = INK},
                         .cell = Color{0x7A4410, 0.22},
                         .litCell = LAPIS_STONE,
                         .line = 0xFFC830};
    // The awards and multipliers in these texts are typed in by hand, so a change to the game's
    // rules must be repeated here. The last entry of a rule holds keys from symbols() for the
    // pictures beside it.
    const std::vector<Rule> rules{
        {"LINE WINS",
         "Equal symbols side by side on an active line win, from the leftmost reel on, times your bet per "
         "line.",
         {"scarab"}},
        {"WILD",
         "The pharaoh stands in for every symbol but the pyramid, and doubles each win that he completes.",
         {"tarnekh"}},
        {"SCATTER",
         "Two or more pyramids pay anywhere, times your total bet. Three or more also win feature games.",
         {"scatter"}},
        {"YOUR CHOICE",
         "Take 13 to 20 feature games with all wins x3, or 14 feature games with a multiplier drawn from x2 "
         "to x5.",
         {"horus"}},
        {"FEATURE GAMES",
         "They are free, at the bet that won them. Three or more pyramids in one of them add your first "
         "award again.",
         {"barge"}},
        doubleUpRule(),
    };
    Image page = chamber(wall);
    page.draw(wingedSun(270).shadowed(), {142, 36}).draw(wingedSun(270).shadowed(), {658, 36});
    write(page, "HOW TO WIN", {400, 34}, inscription(42));
    // The rules end at 392 and the lines begin at 400, so text that grows has to fit the 324 in
    // between.
    drawRules(page, title, {16, 68, 768, 324}, rules, look);
    drawLines(page, title, {16, 400, 768, 188}, look);
    return page;
}

}  // namespace

void describe(Bakery& bakery) {
    const Title title(bakery, TitleKey::TARNEKH);
    // The desert and the wall are shared: the pages below and the bonus all take their pictures
    // from these two. The functions copy them along with the title, and so don't depend on the
    // locals of this call.
    const Once view = [] { return desert(PARAPET); };
    const Once stone = [] { return wall(STAGE); };
    title.page("background", [=] { return gamePage(title, *view, *stone); });
    title.page("winTable", [=] { return paytablePage(title, *stone); });
    title.page("gameRules", [=] { return rulesPage(title, *stone); });
    orderBonus(title, view, stone);
    title.reels(Once([=] { return papyrusCell(title.cellSize()); }), symbols());
    title.animation("fireL", [](const Beat& beat) { return brazier(beat, 1); });
    title.animation("fireR", [](const Beat& beat) { return brazier(beat, 2); });
    title.picture("slot", [=] { return drumShade(title, {0x3A1404, 0.55}, 0.08); });
    title.picture("frame", [=] { return winFrame(title.cellSize(), 0x20E8D0, TURQUOISE, 7); });
    title.picture("frameScatter", [=] { return winFrame(title.cellSize(), 0xFF3018, CARNELIAN, 7); });
    // Takes the look of the win table itself, so that the marker fits the panels drawn there.
    title.picture("marker", [=] { return payMarker(title, paytableLook(title), 0xB0140A); });
    tile::describe(bakery, TitleKey::TARNEKH, GameCoreFiles().splashScreen.splashTarnekh, lobbyTile);
}

}  // namespace quenzy::baker
