// The bar along the bottom of the game page, and the selector that slides up from behind it.

#include "BarLook.hpp"
#include "Panel.hpp"

namespace quenzy::baker {
namespace {

constexpr int BAR_WIDTH = 800;
constexpr double WELL_TOP = 9;
constexpr double WELL_HEIGHT = 66;

/// A length of the bar with a display sunk into it, lit from below.
Image display(int width, double left, double right, const Paint& rim, Color light) {
    const Size size{right - left, WELL_HEIGHT};
    Image well = plate(size, {.face = WELL, .rim = rim, .rimWidth = 2, .radius = 10, .sunken = 0.8});
    glow(well, Box::around({size.width / 2, size.height}, {size.width * 1.1, 70}), light, Blend::Atop);
    well.fill(Path::rounded({4, 4, size.width - 8, 21}, 7), GLOSS.faded(0.2));
    return segment(width).paste(well, {left, WELL_TOP});
}

/// A display that only tells something.
Image field(int width, double left, double right, Color light) {
    return display(width, left, right, Paint::vertical({{0, TRIM.darker(0.4)}, {1, TRIM}}), light);
}

/// A display that can be pressed.
Image betField(int width, double left, double right) {
    return display(width, left, right, Paint::vertical({{0, 0x9ADBFF}, {1, 0x2A6FE0}}), {0x1F7BE8, 0.5});
}

Image creditField() {
    Image image = field(145, 5, 144, {0x7A3CF0, 0.45});
    label(image, "CREDITS", 75);
    // A tap on the credits opens the shop.
    const Point plus{129, LABEL_Y};
    image.draw(jewel(17, 0x2FB81E), plus);
    image.fill(Box::around(plus, {8, 2.2}), WHITE).fill(Box::around(plus, {2.2, 8}), WHITE);
    return image;
}

Image lineBetField() {
    Image image = betField(148, 4, 146);
    image.fill(Box{72.5, 16, 1, 52}, Paint::vertical({{0, CLEAR}, {0.5, {0x9ADBFF, 0.6}}, {1, CLEAR}}));
    label(image, "LINES", 40, 0.8);
    label(image, "PER LINE", 109, 0.2);
    return image;
}

Image totalBetField() {
    Image image = betField(97, 3, 97);
    label(image, "BET", 52);
    return image;
}

Image winField() {
    Image image = display(200, 5, 195, GOLD, {0xFF9A1E, 0.4});
    label(image, "WIN", 100, 3);
    for (const double side : {-1.0, 1.0}) {
        image.fill(Path::star({100 + side * 31, LABEL_Y}, 5.5, 2.4), GOLD);
        image.fill(Path::star({100 + side * 43, LABEL_Y + 0.5}, 3.8, 1.7), GOLD.faded(0.7));
    }
    return image;
}

Image spinButton(bool pressed) {
    Image image = segment(140);
    image.paste(button({138, 75}, "", {.radius = 24, .pressed = pressed}), {0, 6});
    const Point centre{69, pressed ? 43 : 41};
    write(image, "SPIN", centre - Point{0, 6}, buttonLettering(39, 0x0B4A0C));
    write(image, "HOLD FOR AUTO", centre + Point{0, 20}, caption(11, 0xF0FFD8, {0x0B4A0C, 0.9}));
    return image;
}

Image exitButton() {
    Image image = segment(70);
    image.paste(button({66, 71}, "", {.face = RED, .radius = 14}), {4, 7});
    write(image, "EXIT", {37, 41}, buttonLettering(21, 0x5A0410));
    return image;
}

Image maxBetButton() {
    Image image = segment(148);
    image.paste(button({146, 71}, "", {.face = BLUE, .radius = 14}), {2, 7});
    write(image, "MAX BET", {75, 41}, buttonLettering(26, 0x08205E));
    return image;
}

/// A tab with a picture to the left of its label.
/// The game places the two side by side and raises them over the lowest row of the reels. Each stands a
/// little lower in its picture and keeps off the picture's outer end, so that it leaves the marks at the
/// sides of the reels and the upper part of that row in sight.
enum class Side { Left, Right };

Image selectorButton(std::string_view words, const Paint& face, Color edge, const Image& picture, Side side) {
    constexpr int WIDTH = 345;
    constexpr int INSET = 30;
    constexpr double DROP = 14;
    const int width = WIDTH - INSET;
    Image button = tab(width, face, 0.7);
    button.draw(picture.shadowed(), {50, 38}, {.scale = 0.85});
    write(button, words, {190, 38}, buttonLettering(38, edge).within(200));
    Image image(WIDTH, BAR_HEIGHT);
    return image.paste(button, {side == Side::Left ? INSET : 0.0, DROP});
}

Image coin() {
    Image image = plate(Path::circle({}, 20), {.face = ORANGE, .rimWidth = 4.5, .gloss = 0.4});
    return image.draw(Image::of(Path::star({}, 12, 5.5), GOLD).beveled({1.5}).shadowed({1, {0, 1}}),
                      image.centre());
}

Image coins() {
    const Image one = coin().outlined(1, 0x6A3A04).shadowed({1.2, {0, 1}});
    Image image(76, 66);
    return image.draw(one, {22, 40}, {.scale = 0.85}).draw(one, {36, 22}, {.scale = 0.8}).draw(one, {50, 40});
}

Image card(std::string_view suit, const Paint& paint) {
    Image image = Image::of(Path::rounded({0, 0, 36, 50}, 5), PEARL);
    image.draw(icon(suit, 24, paint), image.centre());
    return image.outlined(1, INK);
}

Image cards() {
    Image image(78, 66);
    image.draw(card("spades", STEEL), {27, 34}, {.rotation = -15});
    return image.draw(card("hearts", RED).shadowed({1.5, {-1, 1}}), {52, 34}, {.rotation = 13});
}

}  // namespace

void describeBar(Bakery& bakery, const GameCoreFiles& files) {
    const auto& ui = files.ui;
    bakery.picture(resource(ui.bar), [] { return segment(BAR_WIDTH); });
    bakery.picture(resource(ui.buttonGears), exitButton);
    bakery.picture(resource(ui.buttonCredit), creditField);
    bakery.picture(resource(ui.buttonLinebet), lineBetField);
    bakery.picture(resource(ui.buttonMaxBet), maxBetButton);
    bakery.picture(resource(ui.buttonBet), totalBetField);
    bakery.picture(resource(ui.buttonWin), winField);
    bakery.picture(resource(ui.buttonSpin), [] { return spinButton(false); });
    bakery.picture(resource(ui.maskAutoPlay), [] { return spinButton(true); });
    bakery.picture(resource(ui.buttonCollect),
                   [] { return selectorButton("COLLECT", GREEN, 0x0B4A0C, coins(), Side::Left); });
    bakery.picture(resource(ui.buttonDoubleUp),
                   [] { return selectorButton("DOUBLE UP", VIOLET, 0x2A0A5E, cards(), Side::Right); });
}

}  // namespace quenzy::baker
