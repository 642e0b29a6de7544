// The marks of the opening animation, which plays on white.

#include "Screens/Brand.hpp"
#include "Screens/Screens.hpp"

namespace quenzy::baker {
namespace {

Image pyramid() {
    Image image(220, 200);
    // The shade goes down first. The pyramid, centred on y 94, has its outer feet near y 162 and
    // its front corner near 184, so the shade shows around its foot.
    glow(image, Box{0, 158, 220, 42}, brand::INK.faded(0.45));
    return image.draw(brand::pyramid({212, 184}, 22), {110, 94});
}

Image makerName() {
    const Paint face = Paint::vertical({{0, 0x7034E0}, {1, brand::INK}});
    return Image(440, 120).draw(brand::makerName(104, face).fitted({436, 116}), {220, 60});
}

/// Stands centred under the maker's name.
Image secondLogo() {
    constexpr Color GREY = 0x6A6488;
    Image image(460, 60);
    write(image, "PLENOR", {230, 18}, {.font = Typeface::Oxanium, .size = 30, .face = GREY, .tracking = 12});
    // Only the opacity changes along the rule. Reversed on the right, it grows stronger towards
    // the letters on both sides, and both inner ends lie 112 from the centre at x 230.
    const Paint rule = Paint::horizontal({{0, GREY.faded(0)}, {1, GREY}});
    return image.fill(Box{14, 17, 104, 2}, rule).fill(Box{342, 17, 104, 2}, rule.reversed());
}

}  // namespace

void describeLoadScreen(Bakery& bakery, const GameCoreFiles& files) {
    bakery.picture(resource(files.loadScreen.pyramid), pyramid);
    bakery.picture(resource(files.loadScreen.logo), makerName);
    bakery.picture(resource(files.loadScreen.secondLogo), secondLogo);
}

}  // namespace quenzy::baker
