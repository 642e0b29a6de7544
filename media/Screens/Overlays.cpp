// What lies over the lobby: options, help, About, the voucher form and the casino finder.

#include "Baker/Title/Treasure.hpp"
#include "Screens/Brand.hpp"
#include "Screens/Screens.hpp"

namespace quenzy::baker {
namespace {

constexpr Size ABOUT_BUTTON{250, 62};
constexpr Size ABOUT_PANEL{560, 300};

Image smallLogo() {
    Image image(200, 80);
    image.draw(brand::makerName(28, PEARL), {68, 42});
    return image.draw(brand::pyramid({52, 46}, 5), {158, 36});
}

/// The plate that About's lines stand on; they are written from x 25 of it on, and the right end holds a
/// crown on a heap of the lobby's riches rather than the logo again, which the lobby shows just beneath.
Image aboutPanel() {
    Image image = plate(ABOUT_PANEL, {.face = AMETHYST, .rimWidth = 3.5, .radius = 22, .sunken = 0.6});
    glow(image, Box{0, 0, ABOUT_PANEL.width, ABOUT_PANEL.height}, {0x8236E0, 0.35}, Blend::Atop);
    const Point treasure{ABOUT_PANEL.width - 120, ABOUT_PANEL.height - 96};
    glow(image, treasure, 120, {0xFF9A30, 0.45}, Blend::Screen);
    image.draw(treasure::heap({210, 70}, 28, 11), treasure + Point{0, 66}, {.anchor = {0.5, 1}});
    image.draw(emoji("crown", 118).shadowed(), treasure + Point{0, -30}, {.rotation = -6});
    image.draw(treasure::gem(26, 0x20D060).shadowed(), treasure + Point{-92, 8}, {.rotation = 18});
    image.draw(treasure::gem(22, 0x3A7BFF).shadowed(), treasure + Point{88, -4}, {.rotation = -14});
    for (const Point at : {Point{-70, -70}, {76, -58}, {40, 20}}) {
        sparkle(image, treasure + at, 10);
    }
    return image;
}

Image slideSwitch(bool isOn) {
    Image image = plate({76, 38}, {.face = isOn ? GREEN : RED, .rimWidth = 2, .radius = 19, .sunken = 0.7});
    write(image, isOn ? "ON" : "OFF", {isOn ? 23 : 53, 19}, caption(15));
    const Image knob = Image::of(Path::circle({}, 14), PEARL).beveled({.width = 4});
    return image.draw(knob.shadowed({1, {0, 1}}), {isOn ? 57 : 19, 19});
}

/// A tab that comes in from the left edge of the screen. The option's name is written from x 50 on.
Image toggle(bool isOn) {
    const Color color = isOn ? 0x2FB81E : 0xD81E30;
    const Paint face =
        Paint::vertical({{0, color.darker(0.3)}, {0.5, color.darker(0.58)}, {1, color.darker(0.72)}});
    Image image(350, 70);
    image.paste(plate({388, 66}, {.face = face, .radius = 33, .gloss = 0.25}), {-40, 2});
    bulb(image, {25, 35}, 7, color.lighter(0.2), isOn ? 1 : 0.3);
    return image.draw(slideSwitch(isOn), {297, 35});
}

/// `direction` is 1 for right and -1 for left.
Image arrow(double direction) {
    Image image(80, 200);
    image.draw(plate({60, 124}, {.face = AMETHYST, .radius = 30, .gloss = 0.3}).shadowed(), image.centre());
    const Path chevron = Path::svg("M-13 -19L-4 -27L17 0L-4 27L-13 19L1 0Z");
    return image.draw(
        emblem(direction > 0 ? chevron : chevron.mirrored(0), headline(Typeface::Titan, 40, {})),
        image.centre());
}

/// The map covers the lower left and the list of casinos the right; the description is centred on x 260.
Image casinoFinder() {
    constexpr Plate PANE{.face = WELL.faded(0.8), .rimWidth = 2.5, .radius = 14};
    Image image = brand::hall(STAGE, {260, 190});
    image.paste(plate({516, 152}, PANE), {4, 4});

    image.fill(Box{0, 220, 520, 380}, WELL);
    image.draw(icon("compass", 200, brand::LILAC.faded(0.2)), {260, 410});
    image.fill(Box{550, 0, 250, STAGE.height}, brand::INK.faded(0.85));
    image.fill(Box{0, 216, 524, 4}, GOLD);
    const Plate pillar{.face = VIOLET.sideways(), .rimWidth = 3, .radius = 0};
    image.paste(plate({30, STAGE.height + 20}, pillar), {520, -10});
    brand::lamps(image, {535, 20}, {535, 580}, 17, 4);
    return image;
}

}  // namespace

void describeOverlays(Bakery& bakery, const GameCoreFiles& files) {
    for (const std::string& file :
         {files.options.orvaltlogo, files.helpScreen.orvaltlogo, files.infoScreen.orvaltlogo}) {
        bakery.picture(resource(file), smallLogo);
    }
    bakery.picture(resource(files.infoScreen.logoCrate), aboutPanel);
    bakery.picture(resource(files.options.buttonGreen), [] { return toggle(true); });
    bakery.picture(resource(files.options.buttonRed), [] { return toggle(false); });
    bakery.picture(resource(files.helpScreen.buttonLeft), [] { return arrow(-1); });
    bakery.picture(resource(files.helpScreen.buttonRight), [] { return arrow(1); });
    bakery.picture(resource(files.geoLocate.background), casinoFinder);

    const auto motifButton = [&](const std::string& file, Size size, std::string_view label, Color color,
                                 std::string_view motif) {
        bakery.picture(resource(file),
                       [=] { return brand::pictureButton(size, label, color, emoji(motif, 48)); });
    };
    motifButton(files.infoScreen.buttonHelp, ABOUT_BUTTON, "HELP", brand::PLAIN, "white-question-mark");
    motifButton(files.infoScreen.buttonContactUs, ABOUT_BUTTON, "CONTACT US", brand::PLAIN, "envelope");
    motifButton(files.infoScreen.buttonEULA, ABOUT_BUTTON, "LICENCE", brand::PLAIN, "scroll");
    motifButton(files.infoScreen.buttonRedeemVoucher, ABOUT_BUTTON, "REDEEM VOUCHER", brand::GAIN, "ticket");
    motifButton(files.geoLocate.buttonOpenInMaps, {240, 52}, "OPEN IN MAPS", brand::GAIN, "round-pushpin");
}

}  // namespace quenzy::baker
