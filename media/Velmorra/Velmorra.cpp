// Velmorra: spooks in the windows of a crypt, under the moon.

#include "Baker/Title/BothWays.hpp"
#include "Rules/TitleKey.hpp"
#include "Velmorra/Graveyard.hpp"
#include "Velmorra/MoonShow.hpp"
#include "Velmorra/Spooks.hpp"

namespace quenzy::baker {

namespace {

using namespace graveyard;

// Lies behind the reels: the ends match, so both sides of the vault are equally dark around a
// lighter middle.
constexpr Paint VAULT = Paint::horizontal({{0, 0x120A2C}, {0.5, 0x2C1C58}, {1, 0x120A2C}});
// Slightly see-through, so the backdrop still shows behind the panels of the paytable and rules
// pages.
constexpr Plate SLAB{.face = Paint::vertical({{0, {0x2C1C58, 0.92}}, {1, {0x100826, 0.92}}}),
                     .rim = OLD_SILVER,
                     .rimWidth = 2,
                     .radius = 4};

/// A leaded window, lit from behind.
Once stainedGlass(Color light, Color dark, const Paint& rim = OLD_SILVER) {
    // The lambda copies the colours and the paint that `rim` refers to, so it can draw later even
    // if the caller passed a temporary.
    return [=] {
        const Path shape = lancet({0, 0, 112, 116});
        Image glass = Image::of(
            shape, Paint::radial({{0, light.lighter(0.35)}, {0.45, light}, {1, dark}}, {0.5, 0.5}, 0.7));
        // The leads slant 80 units to the right on their way down, so the row starts far to the
        // left to reach the lower left corner too. Mirroring about 56, half the width, crosses
        // them into diamonds, and Atop keeps them on the glass already painted.
        for (double x = -120; x < 120; x += 22) {
            const Path lead = Path::polyline({{x, 0}, {x + 80, 120}});
            glass.stroke(lead.mirrored(56).add(lead), dark.faded(0.4), 1.2, Blend::Atop);
        }
        return glass.paste(plate(shape, {.face = {}, .rim = rim, .rimWidth = 3.5})).outlined(1, SHADE);
    };
}

Once spookyTag(std::string_view word, const Paint& face, double width) {
    Lettering style = caption(21, BONE_WHITE, SHADE);
    style.font = Typeface::Creepster;
    style.tracking = 1.6;
    return tag(word, face, 43, width, style);
}

SymbolArt ghost() {
    // Rises to 1 between 0.46 and 0.54, holds, and is back at 0 by 0.97, so the lap ends as it
    // began. Face, size and the word \"BOO!\" all follow this one curve.
    const auto fright = [](double phase) { return ramp(phase, 0.46, 0.54) - ramp(phase, 0.84, 0.97); };
    const Motion haunt([=](Pose& pose) {
        // The ghost fades and shrinks until phase 0.34, where alpha is 0.1 and scale 0.55, and is
        // back in full at 0.54, just as the fright peaks.
        const double gone = swell(ramp(pose.phase, 0.14, 0.54));
        pose.placement.alpha = 1 - 0.9 * gone;
        pose.placement.scale = 1 - 0.45 * gone + 0.07 * fright(pose.phase);
        pose.before.draw(text("BOO!", dripping(36)), {61, 96}, {.scale = fright(pose.phase), .rotation = -8});
    });
    // Four whole turns of the drift in a lap let the ripple join up when the animation repeats.
    return acting([=](double phase) { return spooks::ghost(104, phase * 4, fright(phase)); },
                  burst({0xB8FFF0, 0.6}) + hover({4, 3}).times(2) + haunt, stainedGlass(0x14B0C8, 0x062050),
                  {}, {0, 3});
}

SymbolArt cat() {
    // As in its sound, it meows twice.
    const auto meow = [](double phase) {
        // The two swells don't overlap, so the sum stays within the 0 to 1 that spooks::cat
        // expects. If the windows are moved, keep them apart.
        return swell(ramp(phase, 0.08, 0.38)) + swell(ramp(phase, 0.52, 0.92));
    };
    return acting([=](double phase) { return spooks::cat(104, wave(phase, 3), meow(phase)); },
                  burst({0xFFF0A0, 0.7}) + twinkle(3, WISP).times(2), stainedGlass(0xFFB020, 0x8A2806), {},
                  {0, 2});
}

SymbolArt witch() {
    const auto bubble = [] {
        return Image::of(Path::circle({}, 5), SLIME.faded(0.7)).outlined(0.8, WISP).beveled();
    };
    return acting([](double phase) { return spooks::witch(106, swell(phase, 2)); },
                  burst({0xFFC8FF, 0.6}) + stream(bubble, {0, -70}, 7), stainedGlass(0xE040C0, 0x400A58), {},
                  {0, 2});
}

SymbolArt werewolf() {
    const Motion claws([](Pose& pose) {
        for (const double x : {-17, 0, 17}) {
            // Each slash grows out of its upper right end, the fixed point (34, -42), and then
            // fades. The three are stepped by x and x / 3; as x is a double, that is 5.67 down for
            // 17 across.
            const Path slash =
                Path::svg("M34 -42Q14 6 -34 42Q4 -4 34 -42Z").scaled(ramp(pose.phase, 0, 0.3), {34, -42});
            pose.before.fill(slash.moved(pose.before.centre() + Point{x, x / 3}),
                             WHITE.faded(1 - ramp(pose.phase, 0.4, 1)));
        }
    });
    return acting(
        [](double phase) { return spooks::werewolf(96, ramp(phase, 0.05, 0.25) - ramp(phase, 0.7, 0.95)); },
        burst({0xFFB060, 0.7}) + pulse(0.1) + shake(2) + claws.during(0.55, 1),
        stainedGlass(0xF02828, 0x480414, GOLD), spookyTag("WILD", RED, 104), {0, -8});
}

// `side` is -1 for the left half and 1 for the right. It mirrors the sway and the offset, so the
// left half sits 20 to the right and the right half 20 to the left.
SymbolArt halfMoon(int side) {
    const Once night = [] {
        // Draws the window at once and takes a copy, so the stars are added to this pane alone.
        Image pane = *stainedGlass(0x3450E0, 0x0A0C48, GOLD);
        sparkles(pane, {18, 30, 78, 56}, {9, 3, 7, MOONSHINE, 3});
        return pane;
    };
    return acting(
        [=](double phase) {
            return moonHalf(92, side, phase > 0.15).outlined(1.2, 0x5A3418).glowing(5, MOONSHINE.faded(0.6));
        },
        burst(MOONSHINE.faded(0.7)) + sway(7.0 * side) + twinkle(4), night, spookyTag("WILD", VIOLET, 104),
        {-side * 20, -7});
}

SymbolArt web() {
    const Once silk = [] {
        Image threads(116, 116);
        // From 10 to 370 the threads go all the way round; the web in the corner of `backdrop`
        // takes only 0 to 90.
        cobweb(threads, threads.centre(), 57, 10, 370, 10, 0xE0F4FF);
        return threads.glowing(2, {0x6CC8FF, 0.5});
    };
    const Motion dangle([](Pose& pose) { pose.at.y += 12 * swell(pose.phase); });
    return acting([](double phase) { return spooks::spider(78, swell(phase)); },
                  halo({0x6CC8FF, 0.9}) + dangle, silk);
}

SymbolArt royal(std::string_view letter, Color color) {
    // The lambda copies the view, not the characters, so `letter` must outlive it. String literals
    // do; a temporary std::string would not.
    const Once figure = [=] {
        Lettering style =
            dripping(letter.size() > 1 ? 108 : 122,
                     Paint::vertical({{0, color.lighter(0.7)}, {0.45, color}, {1, color.darker(0.45)}}));
        style.rim = color.darker(0.35);
        style.rimWidth = 1.2;
        return text(letter, style).glowing(6, color.faded(0.25));
    };
    return {.figure = figure,
            .motion = halo(color.faded(0.8)) + pulse(0.1) + flash(WHITE.faded(0.3)) + twinkle(3, color),
            .offset = {0, -3}};
}

// The keys are the names other code here uses: the panels in paytableLook, drawSymbols in
// paytablePage and the list in rulesPage. Spell a key the same way in all of them, \"warewolf\"
// included.
std::map<std::string, SymbolArt> symbols() {
    const Once ember = [] {
        Image light(120, 120);
        glow(light, light.box(), {0xFF7A10, 0.8});
        return light;
    };
    return {
        {"ghost", ghost()},
        {"cat", cat()},
        {"witch", witch()},
        {"warewolf", werewolf()},
        {"moonl", halfMoon(-1)},
        {"moonr", halfMoon(1)},
        {"scatter", acting([](double phase) { return spooks::pumpkin(110, swell(phase, 2)); },
                           burst(0xFFD060) + sway(7, {0.5, 0.7}) + twinkle(4, 0xFFB040), ember,
                           spookyTag("SCATTER", GREEN, 120), {0, -9})},
        {"tombstone",
         acting([](double phase) { return spooks::tombstone(110, swell(phase)); }, halo(WISP.faded(0.8)))},
        {"web", web()},
        {"king", royal("K", 0xFF3048)},
        {"queen", royal("Q", 0xC060FF)},
        {"jack", royal("J", 0x7CE01E)},
        {"ten", royal("10", 0x30B8FF)},
    };
}

void hangMoon(Image& page, Point at, double diameter) {
    glow(page, at, diameter * 1.5, MOONSHINE.faded(0.6), Blend::Screen);
    page.draw(moon(diameter), at);
    // The bats are placed and sized in fractions of the diameter, so the group keeps its look at
    // any size. For the 92 wide moon at (664, 54) this one is at (645.6, 44.8). They come after
    // the moon to stand out against it.
    bat(page, at + Point{-0.2, -0.1} * diameter, diameter * 0.46, 0.6, -14);
    bat(page, at + Point{0.32, -0.3} * diameter, diameter * 0.26, -0.5, 12);
    bat(page, at + Point{-0.62, -0.34} * diameter, diameter * 0.22, 0.9, -8);
}

void lantern(Image& page, Point at, double size, double tilt) {
    glow(page, at, size * 1.2, {0xFF8A20, 0.6}, Blend::Screen);
    page.draw(spooks::pumpkin(size), at, {.rotation = tilt});
}

Image gamePage(const Title& title) {
    Image page = sky(STAGE, 132);
    hangMoon(page, {664, 54}, 92);
    churchyard(page, 130);
    crypt(page, title);
    lantern(page, {84, 112}, 44, -6);
    lantern(page, {622, 115}, 36, 7);
    // This glow shares its centre with the logo written next; move both together.
    glow(page, Box::around({400, 62}, {520, 150}), WISP.faded(0.3), Blend::Screen);
    Lettering logo = dripping(98).within(400);
    logo.arch = 9;
    write(page, "VELMORRA", {400, 62}, logo);
    return page;
}

Image backdrop(std::string_view heading, double headingY) {
    Image page = sky(STAGE, STAGE.height);
    hangMoon(page, {716, 34}, 84);
    churchyard(page, STAGE.height - 2);
    cobweb(page, {0, 0}, 110, 0, 90, 5, WHITE.faded(0.3));
    write(page, heading, {400, headingY}, dripping(44));
    return page;
}

// Shared by the paytable page and the pay marker, so the marks keep to the panels. The rows end at
// 170, 340 and 480; the gaps below the first two take the mottos at 189 and 356, and the space
// under the last takes the moon bonus. A taller row would run into them.
PaytableLook paytableLook() {
    return {.stripWidth = 116,
            .panel = SLAB,
            .strip = BONE_WHITE,
            .count = {.font = Typeface::Creepster, .size = 18, .face = 0x32146A},
            .panels = {{"ghost", {8, 48, 254, 122}},
                       {"cat", {272, 48, 254, 122}},
                       {"witch", {536, 48, 256, 122}},
                       {"tombstone", {8, 210, 254, 130}},
                       {"scatter", {272, 210, 254, 130}},
                       {"web", {536, 210, 256, 130}},
                       {"king", {8, 374, 386, 106}},
                       {"jack", {404, 374, 388, 106}}}};
}

/// Words between two bats.
void motto(Image& page, std::string_view words, double y) {
    // The line is laid out first because its width places the bats. The added 24 is half of a
    // bat's 48 wide image, so the image starts where the words end: for words 200 wide the centres
    // are 276 and 524.
    const Image line = text(words, dripping(21, BONE_WHITE));
    page.draw(line, {400, y});
    for (const int side : {-1, 1}) {
        Image wings(48, 30);
        bat(wings, wings.centre(), 40, 0.2, side * 8);
        page.draw(wings.glowing(2.5, WISP.faded(0.7)), {400 + side * (line.width() / 2 + 24), y});
    }
}

Image paytablePage(const Title& title) {
    Image page = backdrop("PAYTABLE", 22);
    drawPaytable(page, title, paytableLook());
    motto(page, "LINES PAY FROM BOTH SIDES", 189);
    motto(page, "VALUES ARE CREDITS AT YOUR CURRENT BET", 356);
    // Centred on (400, 540), the plate covers 140 to 660 across and 492 to 588 down. The moon
    // halves fill its left part up to 346, and the text, wrapped at 280 around 500, starts at 360.
    page.draw(plate({520, 96}, SLAB).shadowed(), {400, 540});
    drawSymbols(page, title, {"moonl", "moonr"}, {156, 498, 190, 84});
    write(page, "MOON BONUS", {500, 516}, dripping(30));
    write(page, "Both moon halves on a winning spin multiply the win by 3 to 10.", {500, 559},
          caption(18).wrapped(280));
    return page;
}

Image rulesPage(const Title& title) {
    const RulesLook look{.panel = SLAB,
                         .heading = dripping(23),
                         .words = {.font = Typeface::SansBold, .size = 14.5, .face = 0xF2ECFF},
                         .litCell = SLIME,
                         .line = 0xB04AFF};
    Image page = backdrop("HOW TO WIN", 26);
    drawRules(page, title, {12, 56, 776, 318},
              bothWaysRules({"ghost", "moonl", "moonr", "warewolf", "pumpkins", "moon halves", "MOON BONUS"}),
              look);
    // The rules panel ends at 374, so the lines start 8 below it and end at 590; making one taller
    // means shortening the other.
    drawLines(page, title, {12, 382, 776, 208}, look);
    return page;
}

}  // namespace

void describe(Bakery& bakery) {
    const Title title(bakery, TitleKey::VELMORRA);
    // Each lambda captures its own copy of `title`, a local, and so can still draw after this
    // function has returned. Capturing by reference would leave it dangling.
    title.page("background", [=] { return gamePage(title); });
    title.page("winTable", [=] { return paytablePage(title); });
    title.page("gameRules", [=] { return rulesPage(title); });
    title.reels(VAULT, symbols());
    title.picture("slot", [=] { return drumShade(title, SHADE.faded(0.55), 0.03); });
    title.picture("frame", [=] { return winFrame(title.cellSize(), WISP, SLIME, 5); });
    title.picture("frameScatter", [=] { return winFrame(title.cellSize(), 0xFF7A10, ORANGE, 5); });
    // Takes the same look as the \"winTable\" page, so a change to the panels reaches both.
    title.picture("marker", [=] { return payMarker(title, paytableLook(), 0xA8FF3C); });
    describeMoonShow(title);
}

}  // namespace quenzy::baker
