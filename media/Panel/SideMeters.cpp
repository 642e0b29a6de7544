// The meters beside the reels. Each is a housing with windows, behind which the panel draws its scale.

#include "Panel.hpp"

namespace quenzy::baker {
namespace {

constexpr int WINDOWS = 25;

Image housing(Size size) {
    return plate(size, {.face = LACQUER.sideways(), .rimWidth = 2.5, .radius = 4, .sunken = 0.6});
}

/// Cuts a window and glazes it.
void window(Image& image, Box box, double radius, const Paint& tint) {
    const Path shape = Path::rounded(box, radius);
    image.stroke(shape, BLACK.faded(0.7), 1.6).erase(shape).fill(shape, tint);
    image.fill(Path::rounded({box.x + 2, box.y + 0.7, box.width - 4, box.height * 0.36}, 2),
               GLOSS.faded(0.7));
}

/// Lies at (0, 137); line n is centred on y 524.2 - 15.2 n of the page.
Image lineMeter() {
    constexpr Paint TINT = Paint::vertical({{0, {0x7A5CFF, 0.12}}, {1, {0x3A1CB0, 0.42}}});
    Image image = housing({47, 383});
    for (int line = 1; line <= WINDOWS; ++line) {
        // The top window has to make room for the rim.
        const double sag = 1.6 * line / WINDOWS;
        const Point centre{22.5, 524.2 - 15.2 * line - 137 + sag};
        window(image, Box::around(centre, {25, 12}), 4, TINT);
        write(image, std::to_string(line), centre, {.size = 12.5, .face = INK, .tracking = 0.3});
    }
    return image;
}

/// Lies at (745, 135), and looks like a stack of coins seen from the side.
Image coinMeter() {
    constexpr Paint TINT =
        Paint::horizontal({{0, {0x3A1800, 0.45}}, {0.35, {0xFFE9A0, 0.12}}, {1, {0x3A1800, 0.5}}});
    Image image(55, 385);
    image.paste(housing({48, 385}), {7, 0});
    for (int index = 0; index < WINDOWS; ++index) {
        window(image, Box::around({31, 375 - 15.0 * index}, {31, 10}), 5, TINT);
    }
    return image;
}

Image knob() {
    Image image = plate({46, 54}, {.face = RED, .radius = 14, .gloss = 0.6, .sunken = 0.2});
    const Point centre = image.centre();
    const Path arrow = Path::polygon({{-8, -9}, {0, -18}, {8, -9}});
    Image marks(image.size());
    marks.fill(arrow.moved(centre), PEARL).fill(arrow.rotated(180).moved(centre), PEARL);
    for (const double y : {-2.8, 2.8}) {
        marks.fill(Path::rounded(Box::around(centre + Point{0, y}, {24, 2.6}), 1.3), PEARL);
    }
    image.draw(marks.shadowed({1, {0, 1}}), centre);
    return Image(50, 60).draw(image.shadowed({1.2, {0, 1.5}}), {25, 29.5});
}

Image rod() {
    return Image(8, 380)
        .fill(Path::rounded({0, 0, 8, 380}, 4), INK)
        .fill(Path::rounded({1, 1, 6, 378}, 3), CHROME.sideways());
}

}  // namespace

void describeSideMeters(Bakery& bakery, const GameCoreFiles& files) {
    bakery.picture(resource(files.ui.winlinemeter), lineMeter);
    bakery.picture(resource(files.ui.coinmeter), coinMeter);
    bakery.picture(resource(files.ui.slider), knob);
    bakery.picture(resource(files.ui.rod), rod);
}

}  // namespace quenzy::baker
