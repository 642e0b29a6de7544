// Sablinor: treasure and sea creatures on a sunlit reef.

#include "Baker/Title/Tile.hpp"
#include "Rules/TitleKey.hpp"
#include "Sablinor/Chests.hpp"
#include "Sablinor/Symbols.hpp"

namespace quenzy::baker {

namespace {

using namespace reef;

// Where the sand starts on the game page; the other pages start theirs lower, at 560.
constexpr double SEABED = 512;

/// Coral and kelp that grow up at both ends of the logo, just above the reels' cabinet.
void plantReef(Image& page, double foot) {
    // Each plant is placed by its middle, half its height above `foot`, so that it stands on that
    // line: kelp 120 high goes to `foot` - 60. Change a height and its offset together. Kelp comes
    // before the coral beside it and so stays behind.
    page.draw(kelp(120, 0.4, 3), {26, foot - 60});
    page.draw(coralBranch(96, CORAL, 2), {52, foot - 48});
    page.draw(coralBranch(70, 0xFFB040, 5), {104, foot - 35});
    page.draw(kelp(130, -0.5, 8), {776, foot - 65});
    page.draw(coralBranch(100, 0xE04AA0, 7), {748, foot - 50});
    page.draw(coralBranch(66, CORAL, 9), {694, foot - 33});
}

// Painted from back to front: water, sand, plants, reels, then the logo with its ornaments. The
// plants stand on BANNER_BOTTOM, so the feature banner hides them when it covers the top of the
// page.
Image gamePage(const Title& title) {
    Image page = water(STAGE);
    seabed(page, SEABED);
    plantReef(page, BANNER_BOTTOM);
    mountReels(page, title,
               {.body = DEEP,
                .margin = 6,
                .rim = Paint::vertical({{0, 0xFFE8A0}, {1, 0xB07A20}}),
                .rimWidth = 4.5,
                .radius = 6});
    Image logo = text("SABLINOR", headline(80).within(420));
    page.draw(logo.glowing(10, {0xFFF6C0, 0.5}), {400, 64});
    page.draw(emoji("spiral-shell", 64).shadowed(), {162, 70}, {.rotation = -14});
    // The negative stretch mirrors the seahorse left to right.
    page.draw(icon("seahorse", 70, Paint::vertical({{0, 0xFFE070}, {1, 0xB84A08}}))
                  .beveled()
                  .outlined(1.2, DEEP)
                  .shadowed(),
              {640, 66}, {.stretch = {-1, 1}});
    sparkle(page, {548, 30}, 13);
    sparkle(page, {262, 100}, 9);
    return page;
}

// The ground for the paytable and the rules. The vignette goes on before the heading, so that it
// darkens the water and sand but not the letters.
Image backdrop(std::string_view heading, double headingY) {
    Image page = water(STAGE, -120);
    seabed(page, 560);
    vignette(page, 0.45, DEEP);
    write(page, heading, {400, headingY}, headline(40));
    return page;
}

// Shared by the paytable page and the pay marker, so that a change here reaches both and they keep
// matching.
PaytableLook paytableLook() {
    return {
        .stripWidth = 120, .panel = GLASS_PANEL, .strip = Color{0x011426, 0.6}, .count = caption(15, GOLD)};
}

Image paytablePage(const Title& title) {
    Image page = backdrop("PAYTABLE", 24);
    drawPaytable(page, title, paytableLook());
    // The plate covers y 517 to 579 and holds both captions, at 536 and 560. Their limit of 720
    // leaves 20 free at each side of its 760.
    page.draw(plate({760, 62}, GLASS_PANEL).shadowed(), {400, 548});
    write(page, "Values are credits at your current bet. Scatters pay anywhere, times your total bet.",
          {400, 536}, caption(16).within(720));
    write(page, "A line that the WILD shark completes pays double.", {400, 560},
          caption(16, GOLD).within(720));
    return page;
}

Image rulesPage(const Title& title) {
    const RulesLook look{.panel = GLASS_PANEL,
                         .heading = caption(19, GOLD),
                         .words = {.font = Typeface::SansBold, .size = 14, .face = 0xF0FAFF, .leading = 1.18},
                         .cell = WHITE.faded(0.14),
                         .litCell = Paint::vertical({{0, 0xFFE070}, {1, 0xF08A10}}),
                         .line = CORAL};
    // The names in braces are keys of symbols(), so a renamed symbol has to change here too. The
    // chest pick names no symbol and brings a function that draws a closed chest instead. The
    // amounts of games in its words repeat those that orderChests() makes plaques for; keep the
    // two in step.
    const std::vector<Rule> rules{
        {"LINE WINS",
         "Three or more equal symbols side by side on an active line win, from the leftmost reel on, times "
         "your bet per line. Two nines are enough.",
         {"horse"}},
        {"WILD",
         "The shark stands in for every symbol but the oyster, and doubles each line win that it completes.",
         {"shark"}},
        {"SCATTER",
         "Two or more oysters pay anywhere on the reels, times your total bet. Three or more open the chest "
         "pick.",
         {"scatter"}},
        {"CHEST PICK",
         "A chest stands on every oyster. Pick one: it holds 10, 15, 20, 25 or 30 feature games.",
         {},
         [] { return closedChest().scaled(0.9); }},
        {"FEATURE GAMES",
         "They are free, at the bet that won them, and every win in them counts twice. Three or more oysters "
         "in one of them let you pick another chest for more games.",
         {"fish"}},
        doubleUpRule(),
    };
    Image page = backdrop("HOW TO WIN", 26);
    // The rules end at y 390 and the line diagrams start at 398, so a taller box for one has to
    // come out of the other.
    drawRules(page, title, {16, 54, 768, 336}, rules, look);
    drawLines(page, title, {16, 398, 768, 192}, look);
    return page;
}

}  // namespace

// Registers the title's pictures under the names they are ordered by. The lambdas capture by
// value, so each holds its own `title` and none refers to the local one after this function
// returns. The pages, the reel cell and the frames are drawn inside such lambdas, while symbols()
// builds its map right here.
void describe(Bakery& bakery) {
    const Title title(bakery, TitleKey::SABLINOR);
    title.page("background", [=] { return gamePage(title); });
    title.page("winTable", [=] { return paytablePage(title); });
    title.page("gameRules", [=] { return rulesPage(title); });
    title.reels(Once([=] { return cell(title.cellSize()); }), symbols());
    orderChests(title);
    title.picture("slot", [=] { return drumShade(title, Color{0x021830, 0.55}, 0.12); });
    title.picture("frame", [=] { return winFrame(title.cellSize(), 0xFFE070, GOLD, 10); });
    // The scatter gets a pink frame in place of the gold one, in keeping with the pink disc behind
    // the oyster.
    title.picture("frameScatter", [=] {
        return winFrame(title.cellSize(), 0xFF5AA8, Paint::vertical({{0, 0xFFB0D8}, {1, 0xC02A80}}), 10);
    });
    // Takes the paytable's look, so the marker fits the strips it is laid on.
    title.picture("marker", [=] { return payMarker(title, paytableLook(), 0x40F0FF); });
}

}  // namespace quenzy::baker
