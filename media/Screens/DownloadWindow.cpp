// The download window, in which the maker's pyramid is built tier by tier.

#include "Baker/Title/Treasure.hpp"
#include "Screens/Brand.hpp"
#include "Screens/Screens.hpp"

namespace quenzy::baker {
namespace {

constexpr double TIER_HEIGHT = 13;
// The height follows from the tier count, 9 times 13 or 117, so that each slice cut below holds
// exactly one tier.
constexpr Size PYRAMID{190, TIER_HEIGHT* brand::PYRAMID_TIERS};

/// Drawn in stage coordinates: the heading is at y 135, the pyramid stands on y 333, the tip is at y 375.
Image window() {
    constexpr Box FRAME{50, 84, 700, 332};
    Image inside = brand::hall(STAGE, {400, 280}).toned({.brightness = 0.7});
    glow(inside, Box::around({400, 300}, {420, 240}), brand::INK.darker(0.5));
    glow(inside, Box::around({400, 335}, {420, 26}), WARM_LIGHT.faded(0.7), Blend::Screen);
    inside.fill(Box{FRAME.x, 333, FRAME.width, 90},
                Paint::vertical({{0, brand::INK.faded(0.7)}, {1, brand::INK}}));
    for (const int side : {-1, 1}) {
        inside.draw(treasure::heap({220, 62}, 26, 2 + side), {400 + 305 * side, 333}, {.anchor = {0.5, 1}});
    }
    inside.fill(Box{FRAME.x, 333, FRAME.width, 3}, GOLD);
    inside.draw(plate({656, 42}, {.face = WELL, .rim = VIOLET, .rimWidth = 1.5, .radius = 21}), {400, 375});
    // Up to here positions are the stage's; after the crop they count from the frame's corner, and
    // what ran over, such as the outer ends of the heaps, is gone.
    Image image = inside.cropped(FRAME);
    // Insetting by 3 turns the border's corner radius of 30 into 27, and the border, 7 wide, then
    // hides the cut edge.
    image.clip(Path::rounded(image.box().inset(3), 27));
    image = image.innerShadowed({8, {0, 3}, BLACK.faded(0.8)}).paste(border(FRAME.size(), 30, 7));
    return image.glowing(12, {0x8236E0, 0.8}, 1);
}

}  // namespace

void describeDownloadWindow(Bakery& bakery, const GameCoreFiles& files) {
    const auto& loader = files.resourceLoader;
    bakery.picture(resource(loader.downloadWindow), window);
    bakery.picture(resource(loader.buttonCancel), [] { return button({220, 62}, "CANCEL", {.face = RED}); });

    // A dip of 0 keeps the tiers level, so that straight cuts fall in the joints between them.
    const Once pyramid = [] { return brand::pyramid(PYRAMID, 0); };
    double top = 0;
    for (const std::string& file : {loader.p1, loader.p2, loader.p3, loader.p4, loader.p5, loader.p6,
                                    loader.p7, loader.p8, loader.p9}) {
        // `top` is captured by value, so each recipe keeps its own offset, from 0 for the tip in
        // p1 to 104 for the base in p9, whenever it runs.
        bakery.picture(resource(file), [=] {
            return pyramid->cropped({0, top, PYRAMID.width, TIER_HEIGHT});
        });
        top += TIER_HEIGHT;
    }
}

}  // namespace quenzy::baker
