// The lobby: its hall, the bar along its bottom, and its buttons.

#include "Baker/Title/Treasure.hpp"
#include "Screens/Brand.hpp"
#include "Screens/Screens.hpp"

namespace quenzy::baker {
namespace {

constexpr Size MENU_BUTTON{240, 62};
constexpr Size COLLECT_BUTTON{200, 62};
constexpr double BAR_TOP = 528;
/// The height of the shade above the bar, into which the game list runs.
constexpr double BAR_SHADE = 20;

/// The dark shaft in which the game list runs.
void listShaft(Image& image) {
    const Color shade = brand::INK.darker(0.5);
    // The first 5 percent, about 21 pixels, fade in, so the shaft has no hard left edge, and the
    // logo's right end, at x 394, overlaps only this soft part.
    image.fill(Box{384, 0, 416, STAGE.height},
               Paint::horizontal({{0, shade.faded(0)}, {0.05, shade.faded(0.6)}, {1, shade.faded(0.5)}}));
}

/// Fills the corners that the staircase of buttons leaves free.
void riches(Image& image) {
    glow(image, {40, BAR_TOP}, 190, {0xFF9A30, 0.7}, Blend::Screen);
    image.draw(treasure::stack(44, 15).shadowed(), {24, 452});
    image.draw(treasure::stack(44, 9).shadowed(), {72, 480});
    // The heap stands 4 below the bar's upper edge, so that the bar's gold strip, 4 high, can
    // cover its foot.
    image.draw(treasure::heap({330, 76}, 32, 3), {50, BAR_TOP + 4}, {.anchor = {0.5, 1}});
    treasure::tossCoins(image, {{{306, 238}, 42, 40, 25},
                                {{362, 284}, 30, -55, -20},
                                {{346, 328}, 22, 30, 60},

                                {{28, 322}, 28, -35, 30},
                                {{62, 382}, 22, 50, -30}});
    image.draw(treasure::gem(24, 0x20D060).shadowed(), {372, 378}, {.rotation = 18});
    for (const Point at : {Point{14, 412}, {98, 474}, {322, 222}, {168, 510}}) {
        sparkle(image, at, 11);
    }
}

Image background() {
    Image image = brand::hall(STAGE, {204, 130});
    // The vignette comes before the rest, so that it darkens the hall alone and leaves the shaft,
    // the riches and the logo as they are.
    vignette(image, 0.45);
    listShaft(image);
    riches(image);
    return image.draw(brand::appLogo(), {204, 110});
}

/// The balance is written from x 68 on.
Image creditWell() {
    Image well = plate({250, 48}, {.face = WELL, .rimWidth = 2.5, .radius = 24, .sunken = 0.8});
    // The glow's box reaches down to y 82, beyond the plate's 48; Atop keeps it to pixels that are
    // already painted, so the well's rounded outline stays.
    glow(well, Box{0, 14, 250, 68}, {0x7A3CF0, 0.5}, Blend::Atop);
    return well.fill(Path::rounded({10, 4, 230, 17}, 9), GLOSS.faded(0.2));
}

Image bar() {
    // The picture is 20 taller than the bar because the shade sits on top, so it belongs at
    // BAR_TOP - BAR_SHADE, y 508, on the stage. Inside it the bar begins at y 20 and `middle` is
    // 57.
    Image image(STAGE.width, STAGE.height - BAR_TOP + BAR_SHADE);
    const double middle = BAR_SHADE + 37;
    image.fill(Box{0, 0, STAGE.width, BAR_SHADE}, Paint::vertical({{0, CLEAR}, {1, BLACK.faded(0.6)}}));
    image.fill(Box{0, BAR_SHADE, STAGE.width, STAGE.height - BAR_TOP}, STEEL);
    glow(image, Box::around({400, middle + 10}, {420, 90}), {0x8236E0, 0.7}, Blend::Screen);
    image.fill(Box{0, BAR_SHADE, STAGE.width, 4}, GOLD);
    image.draw(creditWell(), {145, middle});
    // Drawn after the well, whose left end it covers: the coin spans x 10 to 60, which leaves the
    // balance clear from 68 on.
    image.draw(treasure::coin(50).shadowed({1.5, {1, 1.5}}), {35, middle});

    write(image, "FREE CREDITS", {622, middle - 9}, caption(24, GOLD));
    write(image, "EVERY 4 HOURS", {622, middle + 14}, {.size = 15, .face = brand::LILAC, .tracking = 2.6});
    return image.draw(emoji("wrapped-gift", 44).shadowed(), {742, middle}, {.rotation = 8});
}

/// The countdown is written on it.
Image collectButton(const Paint& face) {
    return button(COLLECT_BUTTON, "", {.face = face, .rimWidth = 4});
}

}  // namespace

void describeLobby(Bakery& bakery, const GameCoreFiles& files) {
    const auto& lobby = files.splashScreen;
    bakery.picture(resource(lobby.background), background);
    bakery.picture(resource(lobby.fadePatch), bar);
    bakery.picture(resource(lobby.buttonCollectGreen), [] {
        return collectButton(Paint::vertical({{0, 0x6AD838}, {0.45, 0x219A14}, {1, 0x0A5A0E}}));
    });
    bakery.picture(resource(lobby.buttonCollectRed), [] {
        return collectButton(Paint::vertical({{0, 0xD8404A}, {0.45, 0xA80E20}, {1, 0x5A020E}}));
    });

    const auto menuButton = [&](const std::string& file, std::string_view label, Color color,
                                const Once& picture) {
        // The recipe copies `label` as a view, not its text, so callers must pass strings that
        // outlive it, as literals do. `picture` is dereferenced only when the recipe runs.
        bakery.picture(resource(file),
                       [=] { return brand::pictureButton(MENU_BUTTON, label, color, *picture); });
    };
    menuButton(lobby.buttonLocate, "CASINOS", brand::PLAIN, [] { return emoji("compass", 48); });
    menuButton(lobby.buttonBuyCredits, "BUY CREDITS", brand::GAIN, [] { return treasure::coin(48); });
    menuButton(lobby.buttonOptions, "OPTIONS", brand::PLAIN, [] { return emoji("gear", 48); });
    menuButton(lobby.buttonTournament, "TOURNAMENT", brand::CONTEST, [] { return emoji("trophy", 48); });
    // Trimming removes the empty margin around the letter, so that pictureButton() fits the glyph
    // itself into the medallion.
    menuButton(lobby.buttonAbout, "ABOUT", brand::PLAIN,
               [] { return text("i", headline(Typeface::Titan, 60, {})).trimmed(); });
}

}  // namespace quenzy::baker
