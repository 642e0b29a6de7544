// Chezzaro: glossy fruit under the lamps of a fairground.

#include "Baker/Title/Fruit.hpp"
#include "Baker/Title/Tile.hpp"
#include "Baker/TitleKit.hpp"
#include "Chezzaro/Fairground.hpp"
#include "Rules/TitleKey.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy::baker {

namespace {

// Shared by the fruit, the seven and the scatter's disc, so that they seem to float at the same
// height.
constexpr Shadow ON_DRUM{2.5, {1, 3.5}, {0x3A1400, 0.5}};
constexpr Plate PANEL{
    .face = Paint::vertical({{0, {0x5A0A2C, 0.94}}, {1, {0x24031A, 0.94}}}), .rimWidth = 2.5, .radius = 14};

// Keeps the function and the size by value and draws only when the closure runs.
Once onDrum(Image (*draw)(double), double size) {
    return [=] { return draw(size).shadowed(ON_DRUM); };
}

/// The cell lights up in a colour, like a booth.
Motion limelight(Color color) {
    // The fill covers the whole ground behind the figure, so in the sums below it stands before
    // `blaze`, whose flames it would otherwise hide.
    return Motion([=](Pose& pose) {
               pose.behind.fill(Paint::radial({{0, color.lighter(0.7)}, {1, color}}, {0.5, 0.5}, 0.62));
           }) +
           burst(WHITE.faded(0.7));
}

/// Tongues of fire that lick upwards behind the figure.
Motion blaze() {
    return Motion([](Pose& pose) {
        const Paint fire = Paint::vertical({{0, 0xFF2A00}, {0.45, 0xFF8A00}, {1, 0xFFE95A}});
        Image flames(pose.behind.size());
        // The middle tongue, number 3, is the tallest at 104; the outermost start from 77, and the
        // wave then adds to or takes from that. The shift of 0.37 in the beat keeps the tongues
        // from moving together.
        for (int tongue = 0; tongue < 7; ++tongue) {
            const double beat = pose.phase + tongue * 0.37;
            const double height = 104 - 9 * std::abs(tongue - 3) + 14 * wave(beat, 2);
            // The outer tongues lean away from the middle, by 7.5 at the ends, before the wave
            // sways them.
            const double lean = 8 * wave(beat) + 2.5 * (tongue - 3);
            Path flame;
            // The flame is drawn with its foot at the origin and its tip at a negative height, up
            // one side and down the other. Only then is it moved to its place, 13 from its
            // neighbour.
            flame.moveTo({0, 0}).curveTo({-30, -height * 0.3}, {-lean - 4, -height * 0.6}, {lean, -height});
            flame.curveTo({6 - lean, -height * 0.6}, {30, -height * 0.3}, {0, 0});
            flames.fill(flame.moved({24 + 13 * tongue, 120}), fire);
        }
        // Blur and glow are laid on the joined flames, so that they burn as one fire and no glow
        // falls on a neighbour.
        pose.behind.draw(flames.blurred(0.8).glowing(5, 0xFF7A00), flames.centre());
    });
}

std::map<std::string, SymbolArt> symbols() {
    const Once seven = [] {
        return fruit::seven(110, Paint::vertical({{0, 0xFF5A3C}, {0.35, 0xF5101E}, {1, 0x9C0414}}))
            .shadowed(ON_DRUM);
    };
    const Once badge = [] {
        // A radius of half the side makes the plate a circle. The rays use `Atop`, which paints
        // only where the disc already is.
        Image disc = plate({108, 108}, {.face = AMETHYST, .radius = 54});
        rays(disc, disc.centre(),
             {.color = WHITE.faded(0.4), .count = 15, .radius = 52, .blend = Blend::Atop});
        return disc.shadowed(ON_DRUM);
    };
    return {
        {"seven", {seven, limelight(0x7A0A28) + blaze() + pulse(0.05) + shine() + twinkle(4)}},
        {"melon",
         {onDrum(fruit::melon, 112),
          limelight(0x7ED63C) + splash(0xF5243C, 14) + sway(16, {0.55, 0.6}) + shine()}},
        {"grape",
         {onDrum(fruit::grapes, 108),
          limelight(0x3CC8F0) + jelly(0.11) + sway(6, {0.5, 0.1}) + twinkle(6, 0xCFE0FF)}},
        {"plum", {onDrum(fruit::plum, 104), limelight(0xFF7AD0) + bounce(6) + shine() + twinkle(3)}},
        {"orange",
         {onDrum(fruit::orange, 102),
          limelight(0x2FC8B4) + sway(14, {0.55, 0.45}) + jelly(0.05) + shine() + twinkle(3)}},
        {"lemon", {onDrum(fruit::lemon, 106), limelight(0x4A90FF) + splash(0xFFD400, 12, 4) + jelly(0.13)}},
        {"cherry",
         {onDrum(fruit::cherries, 106), limelight(0xFFC01E) + sway(10, {0.58, 0.14}) + shine() + twinkle(4)}},
        {"scatter",
         {.figure = onDrum(fruit::star, 96),
          .motion = burst(0xFFF0A0) + flip() + pulse(0.06) + twinkle(6),
          .back = badge,
          .front = tag("SCATTER", RED, 42, 120),
          .offset = {0, -9}}},
    };
}

// Built from back to front. The lamp rail covers 116.5 to 133.5 and so hides the foot of the
// skyline at 118. Lemon and grape come before the sign and are tucked behind it, while cherry and
// melon come after it and overlap its ends.
Image gamePage(const Title& title) {
    Image page = fairground::sky({400, 70});
    fairground::skyline(page, 118);
    fairground::awning(page, 22);
    mountReels(page, title, {.body = 0x4A0618});
    fairground::lampRail(page, 125);
    const auto garnish = [&](std::string_view key, Point at, double scale, double tilt) {
        page.draw(*title.art(key).figure, at, {.scale = scale, .rotation = tilt});
    };
    garnish("lemon", {150, 90}, 0.56, 10);
    garnish("grape", {650, 86}, 0.62, -16);
    page.draw(fairground::marquee({456, 108}, "CHEZZARO", 66), {400, 62});
    garnish("cherry", {184, 80}, 0.72, -10);
    garnish("melon", {620, 90}, 0.64, 0);
    sparkle(page, {262, 42}, 15);
    sparkle(page, {523, 78}, 10);
    return page;
}

// The common ground of the paytable and the rules, with the sun lower than on the game page.
Image backdrop() {
    Image page = fairground::sky({400, 300});
    vignette(page, 0.5);
    fairground::awning(page, 26);
    return page;
}

// Both the printed paytable and the `marker` picture take their measures from here. They must go
// on sharing it, or the markers would no longer fit the table.
PaytableLook paytableLook() {
    return {.width = 366,
            .stripWidth = 176,
            .padding = {6, 10},
            .panel = PANEL,
            .count = caption(19, GOLD),
            .panels = {{"seven", {5, 44, 366, 168}}, {"cherry", {5, 462, 366, 134}}}};
}

Image paytablePage(const Title& title) {
    Image page = backdrop();
    page.draw(fairground::marquee({330, 72}, "PAYTABLE", 40), {612, 58});
    drawPaytable(page, title, paytableLook());
    // Placed by hand inside the panel of the seven, which spans 44 to 212 in height; if that panel
    // moves, this tag has to move with it.
    page.draw(*tag("TOP PRIZE", RED, 0, 176, caption(20, GOLD)), {277, 181});
    write(page, "Values are credits at your current bet.", {612, 584}, caption(16));
    return page;
}

Image rulesPage(const Title& title) {
    const RulesLook look{.panel = PANEL};
    Image page = backdrop();
    page.draw(fairground::marquee({330, 64}, "HOW TO WIN", 34), {400, 40});
    // These sentences state how wins are counted but are plain text, so they need changing by hand
    // whenever the rules do.
    const std::vector<Rule> rules{
        {"LINE WINS",
         "Three or more equal symbols side by side on an active line win, starting from the leftmost reel.",
         {"seven"}},
        {"CHERRIES",
         "Two cherries are enough for a win. Line wins are multiplied by your bet per line.",
         {"cherry"}},
        {"SCATTER",
         "Three or more stars pay anywhere on the reels. Their win is multiplied by your total bet.",
         {"scatter"}},
        doubleUpRule(),
    };
    // The rules end at 322 and the lines begin at 330. Both boxes have the same left edge and
    // width and use one look, so they read as one sheet.
    drawRules(page, title, {16, 82, 768, 240}, rules, look);
    drawLines(page, title, {16, 330, 768, 256}, look);
    return page;
}

}  // namespace

// The closures copy `title`, which is local to this function. The two win frames differ only in
// colour: amber for the plain one, red for the scatter.
void describe(Bakery& bakery) {
    const Title title(bakery, TitleKey::CHEZZARO);
    title.page("background", [=] { return gamePage(title); });
    title.page("winTable", [=] { return paytablePage(title); });
    title.page("gameRules", [=] { return rulesPage(title); });
    title.reels(IVORY_DRUM, symbols());
    title.picture("slot", [=] { return drumShade(title, {0x2A0A04, 0.62}); });
    title.picture("frame", [=] { return winFrame(title.cellSize(), 0xFFB400); });
    title.picture("frameScatter", [=] { return winFrame(title.cellSize(), 0xFF2040, RED); });
    title.picture("marker", [=] { return payMarker(title, paytableLook(), 0x2FB81E); });
    tile::describe(bakery, TitleKey::CHEZZARO, GameCoreFiles().splashScreen.splashChezzaro,
                   fairground::lobbyTile);
}

}  // namespace quenzy::baker
