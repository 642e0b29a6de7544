// Quimbly: cheerful folk on the pack ice, under the northern lights.

#include "Baker/Title/BothWays.hpp"
#include "Quimbly/Folk.hpp"
#include "Quimbly/PackIce.hpp"
#include "Quimbly/SealShow.hpp"
#include "Rules/TitleKey.hpp"

namespace quenzy::baker {

namespace {

using namespace ice;

// The same dark tone at both sides of an even, light middle makes a strip look rounded.
constexpr Paint FROST = Paint::horizontal({{0, 0x8CCCF6}, {0.3, 0xE2F6FF}, {0.7, 0xE2F6FF}, {1, 0x8CCCF6}});
constexpr Plate SLAB{.face = Paint::vertical({{0, 0xE8F8FF}, {1, 0x9CD4F8}}),
                     .rim = GLACIER,
                     .rimWidth = 3,
                     .radius = 20,
                     .sunken = 0.15};

/// A snow globe's round sky, with a drift at the bottom.
Once globe(Color light, Color dark) {
    return [=] {
        Image sky = Image::of(Path::circle({}, 53), Paint::radial({{0, light}, {1, dark}}, {0.5, 0.6}, 0.62));
        Image weather(sky.size());
        specks(weather, weather.box(), {34, 0.8, 2, WHITE, 3});
        // The drift is drawn for a square of 106, twice the circle's radius of 53, so another
        // radius needs another path. Its corners stick out of the circle until Atop cuts them off.
        weather.fill(Path::svg("M0 84Q26 74 54 84Q80 92 106 80V106H0Z"), PEARL);
        sky.paste(weather, {}, Blend::Atop);
        return sky.paste(border(sky.size(), 53, 3.5, GLACIER)).outlined(1.2, DEEP);
    };
}

Once snowyTag(std::string_view word, const Paint& face, double width) {
    // The copy of `word` is only a view, so its characters must live until the picture is painted;
    // the callers pass literals.
    return [=] {
        Image layer(122, 122);
        const Plate pill{
            .face = face, .rim = WHITE, .rimWidth = 2, .radius = 14, .gloss = 0.4, .sunken = 0.1};
        layer.draw(plate({width, 27}, pill).outlined(1.2, DEEP), {61, 105});
        write(layer, word, {61, 105},
              {.font = Typeface::Chewy,
               .size = 22,
               .edge = DEEP,
               .edgeWidth = 1.8,
               .tracking = 2,
               .maxWidth = width - 14});
        return layer;
    };
}

Motion snowfall() {
    return stream(
        [] {
            Image flake(16, 16);
            snowflake(flake, flake.centre(), 7);
            return flake.outlined(0.6, 0x3C84DC);
        },
        {0, 80}, 7);
}

/// It waddles, and squawks when its sound does.
SymbolArt penguin() {
    // The two squawks have windows of their own, 0.12 to 0.3 and 0.72 to 0.98, which do not
    // overlap. The flippers follow the squawk and add a slight, quicker flutter.
    const auto figure = [](double phase) {
        const double squawk = swell(ramp(phase, 0.12, 0.3)) + swell(ramp(phase, 0.72, 0.98));
        return folk::penguin(108, wave(phase, 4), squawk + 0.3 * swell(phase, 8), squawk);
    };
    // The bounce is held to the end of the loop, from 0.72, so that it falls together with the
    // second squawk.
    return acting(figure,
                  burst(WHITE.faded(0.6)) + hover({7, 0}) + bounce(5).during(0.72, 1) + snowfall().times(2),
                  globe(0x7CFFC8, 0x0878A0));
}

SymbolArt seal(int side) {
    const Once valentine = [] {
        const Plate style{.face = Paint::radial({{0, 0xFF9CCC}, {1, 0xE0147C}}), .rim = GOLD, .sunken = 0.3};
        return plate(folk::heartShape({0, 0, 118, 112}), style).outlined(1.2, 0x8C0848);
    };
    // `side` reaches only the figure; heart and tag are the same for both seals. Nod and bark
    // share one swell, so the head goes back as the mouth opens, while the seal claps twice.
    const auto figure = [=](double phase) {
        return folk::seal(92, side,
                          {.nod = 16 * swell(phase),
                           .bark = swell(phase),
                           .clap = swell(phase, 2),
                           .tail = wave(phase, 2)});
    };
    return acting(figure, burst(WHITE.faded(0.6)) + stream([] { return folk::heart(17); }, {0, -60}, 4),
                  valentine, snowyTag("WILD", CANDY, 84), {0, -7});
}

SymbolArt sunset() {
    const Once evening = [] {
        return plate({112, 112}, {.face = Paint::vertical({{0, 0x5A2CB8}, {0.4, 0xF04C8C}, {0.72, 0xFFC850}}),
                                  .radius = 24,
                                  .sunken = 0.3})
            .outlined(1.2, DEEP);
    };
    const Once sea = [] {
        Image water(122, 122);
        water.fill(Box{0, 80, 122, 42}, Paint::vertical({{0, 0xFF9C50}, {0.3, 0x3C64C8}, {1, DEEP}}));
        berg(water, {18, 88}, {46, 30}, 2);
        berg(water, {106, 88}, {42, 25}, 5);
        // The inset of 8 leaves 106 of 122, so the water ends 3 inside the sky plate, which is 112
        // wide. Its corner radius is 3 less to match, 21 against 24. The clip also trims the left
        // berg, which starts at x -5.
        water.stroke(Path::svg("M44 83H78M50 87H72"), 0xFFF0A0, 1.8)
            .clip(Path::rounded(water.box().inset(8), 21));
        // The tag joins the water on one layer because both belong in front of the sun. It is
        // pasted after the clip, which ends at 114 and would cut off the foot of the tag, at about
        // 118.
        return water.paste(*snowyTag("WILD", ORANGE, 84));
    };
    const Motion rise([](Pose& pose) { pose.at.y -= 7 * swell(pose.phase); });
    // Beaming hangs on the same swell as the rise, so the sun beams while it is more than 3.5 of
    // its 7 up.
    return acting([](double phase) { return folk::sun(84, 2 * phase, swell(phase) > 0.5); },
                  burst(0xFFF0A0) + rise + twinkle(4), evening, sea, {0, -6});
}

SymbolArt royal(std::string_view letter, const Paint& face) {
    const Once figure = [=] {
        Lettering style = chubby(letter.size() > 1 ? 100 : 114, face);
        style.edge = DEEP;
        style.edgeWidth = 2.6;
        style.rimWidth = 0;
        style.depth = 3;
        // Snow settles on the whole silhouette, and a shadow would count as part of it. So the
        // style's own shadow goes, and a new one is added once the snow lies; `logo` does the
        // same.
        style.shadow.reset();
        return snowedOn(text(letter, style), 7).shadowed({2.5, {1, 3}, DEEP.faded(0.4)});
    };
    return {figure, halo(0xFFF07A) + pulse(0.1) + sway(8).during(0.25, 1) + snowfall()};
}

std::map<std::string, SymbolArt> symbols() {
    const Once star = [] {
        return plate(Path::star({}, 59, 47, 14), {.face = GOLD, .rim = ORANGE, .rimWidth = 2, .sunken = 0})
            .outlined(1.2, DEEP);
    };
    // `paytableLook`, `paytablePage` and `rulesPage` use some of these keys too, so a renamed
    // symbol has to change there as well. The map sorts by key, so the order here has no effect.
    return {
        {"penguin", penguin()},
        {"eskimo", acting([](double phase) { return folk::fisher(100, wave(phase, 4), swell(phase, 2)); },
                          burst(WHITE.faded(0.6)) + bounce(4).times(2) + snowfall().times(2),
                          globe(0xD8A8FF, 0x5428C0))},
        {"igloo", acting([](double phase) { return folk::igloo(104, phase); },
                         burst({0x5CFFB0, 0.8}) + twinkle(4), globe(0x2C7CE0, 0x0A1C68), {}, {0, -2})},
        {"seall", seal(-1)},
        {"sealr", seal(1)},
        {"sunset", sunset()},
        {"scatter",
         acting([](double phase) { return folk::ball(88, phase); }, burst(WHITE) + bounce(7) + twinkle(4),
                star, snowyTag("SCATTER", GREEN, 114), {0, -5})},
        {"bucket", acting([](double phase) { return folk::bucket(106, swell(phase)); },
                          halo(0xFFF07A) + splash(0x3CB4FF))},
        {"kayak", acting([](double phase) { return folk::kayak(112, swell(phase)); },
                         halo(0xFFF07A) + splash(0x3CB4FF, 10, 3))},
        {"king", royal("K", RED)},
        {"queen", royal("Q", VIOLET)},
        {"jack", royal("J", GREEN)},
        {"ten", royal("10", ORANGE)},
    };
}

Image logo() {
    Lettering style = chubby(92);
    style.arch = 8;
    style.shadow.reset();
    return snowedOn(text("QUIMBLY", style), 7.5).shadowed({3, {0, 3}, DEEP.faded(0.7)});
}

Image gamePage(const Title& title) {
    Image page = home(STAGE);
    // The figures come before the wall, so that its snow ledge covers whatever of them reaches
    // down to it.
    page.draw(folk::igloo(72, 1).shadowed({2, {0, 1}, DEEP.faded(0.4)}), {750, 98});
    page.draw(folk::penguin(46).shadowed({2, {0, 1}, DEEP.faded(0.4)}), {62, 106});
    page.draw(folk::penguin(30, 1, 1).shadowed({2, {0, 1}, DEEP.faded(0.4)}), {90, 113});
    iceWall(page, title);
    // The kiss scene puts its heart at this same point, and the two sparkles below are placed to
    // suit the logo, so all of them have to move together.
    page.draw(logo(), {400, 62});
    sparkle(page, {268, 46}, 13, WHITE);
    sparkle(page, {508, 78}, 9, WHITE);
    return page;
}

Image backdrop(std::string_view heading, double headingY) {
    // With the shore at 540 nearly the whole page is sky. Flakes reach down to 509 at most, which
    // keeps them off the snow. The fixed seed gives both text pages the same flakes.
    Image page = landscape(STAGE, 540);
    Chance chance(8);
    for (int flake = 0; flake < 60; ++flake) {
        snowflake(page, chance.within({0, 0, STAGE.width, 500}), chance.between(3, 9), WHITE.faded(0.45));
    }
    return page.draw(text(heading, chubby(38)), {400, headingY});
}

// Panels are given in page coordinates, in rows that start at 48, 218 and 380. The gaps between
// the rows, 172 to 218 and 342 to 380, hold the two notes that `paytablePage` writes at 191 and
// 357.
PaytableLook paytableLook() {
    return {.stripWidth = 120,
            .panel = SLAB,
            .strip = WHITE,
            .count = {.font = Typeface::Chewy, .size = 18, .face = 0x1850B0},
            .panels = {{"penguin", {8, 48, 254, 124}},
                       {"eskimo", {270, 48, 254, 124}},
                       {"igloo", {532, 48, 260, 124}},
                       {"bucket", {8, 218, 246, 124}},
                       {"scatter", {262, 218, 282, 124}},
                       {"kayak", {552, 218, 240, 124}},
                       {"king", {8, 380, 390, 98}},
                       {"jack", {406, 380, 386, 98}}}};
}

Image paytablePage(const Title& title) {
    const Lettering note{.font = Typeface::Chewy, .size = 20, .edge = DEEP, .edgeWidth = 2, .tracking = 1};
    const PaytableLook look = paytableLook();
    Image page = backdrop("PAYTABLE", 22);
    drawPaytable(page, title, look);
    for (const auto& [key, panel] : look.panels) {
        // Drawn after the panels, to lie on their upper edges, and 8 short at each end because of
        // the round corners. The seed comes from the panel's place, 56 for the penguin's, so each
        // panel has its own snow.
        snowLedge(page, panel.topLeft() + Point{8, 0}, panel.width - 16, 0,
                  static_cast<unsigned>(panel.x + panel.y));
    }
    write(page, "Lines pay from both sides!", {400, 191}, note);
    write(page, "Values are credits at your current bet.", {400, 357}, note);
    write(page, "KISS BONUS", {400, 512}, chubby(34));
    // Wrapped at 290 round x 400, the text stays between 255 and 545, clear of the seals, which
    // end at 236 and begin at 564.
    write(page, "Both seals on a winning spin multiply the win by 3 to 10.", {400, 570},
          {.font = Typeface::Chewy,
           .size = 21,
           .face = DEEP,
           .tracking = 0.5,
           .wrapWidth = 290,
           .leading = 1.05});
    drawSymbols(page, title, {"seall"}, {130, 488, 106, 106});
    drawSymbols(page, title, {"sealr"}, {564, 488, 106, 106});
    return page;
}

Image rulesPage(const Title& title) {
    const RulesLook look{.panel = SLAB,
                         .heading = {.font = Typeface::Chewy,
                                     .size = 21,
                                     .face = BERRY,
                                     .edge = WHITE,
                                     .edgeWidth = 1.5,
                                     .tracking = 1},
                         .words = {.font = Typeface::SansBold, .size = 14.5, .face = DEEP},
                         .number = {.font = Typeface::Chewy, .size = 16, .face = DEEP},
                         .cell = Color{0x1850B0, 0.25},
                         .litCell = WHITE,
                         .line = BERRY};
    Image page = backdrop("HOW TO WIN", 26);
    drawLines(page, title, {12, 54, 776, 208}, look);
    drawRules(page, title, {12, 270, 776, 320},
              bothWaysRules({"penguin", "seall", "sealr", "sunset", "balls", "seals", "KISS BONUS"}), look);
    return page;
}

}  // namespace

void describe(Bakery& bakery) {
    const Title title(bakery, TitleKey::QUIMBLY);
    // The painters capture `title` by value, so they do not depend on this function's local
    // variable.
    title.page("background", [=] { return gamePage(title); });
    title.page("winTable", [=] { return paytablePage(title); });
    title.page("gameRules", [=] { return rulesPage(title); });
    title.reels(FROST, symbols());
    title.picture("slot", [=] { return drumShade(title, {0x1860C8, 0.3}, 0.1); });
    title.picture("frame", [=] { return winFrame(title.cellSize(), 0xFF3C9C, CANDY, 20); });
    title.picture("frameScatter", [=] { return winFrame(title.cellSize(), 0x2CE07C, GREEN, 20); });
    // Uses the same layout as the paytable page, so a panel moved in `paytableLook` moves for
    // both.
    title.picture("marker", [=] { return payMarker(title, paytableLook(), 0xFFE23C); });
    describeSealShow(title);
}

}  // namespace quenzy::baker
