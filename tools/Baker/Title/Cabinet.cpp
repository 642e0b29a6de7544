/*
 * Draws what surrounds and covers the reels: the cabinet with its openings, the shade that makes a
 * reel look round, and the frame for a win. The opening and the shade are both inset by OVERLAP,
 * so their edges agree.
 */
#include "Baker/Title/Cabinet.hpp"

#include "Baker/Kit/Plates.hpp"

namespace quenzy::baker {

namespace {

/// The opening is a little smaller than the cells, so that no rounding lets the stage show beside them.
constexpr double OVERLAP = 1;

}  // namespace

// The body has to be drawn before the windows are erased, since the openings are cut through it as
// well as through the page. With an empty body paint only the openings and rims are made.
void mountReels(Image& page, const Title& title, const Cabinet& cabinet) {
    const Box area = title.reelArea();
    if (cabinet.body) {
        const Path body = Path::rounded(area.inset(-cabinet.margin), cabinet.radius + cabinet.margin);
        page.draw(Image::of(body, cabinet.body).shadowed({5, {0, 0}, BLACK.faded(0.7)}), area.centre());
    }
    // The first window's size serves for every rim, so the windows must be equally large. A rim
    // width of 5 gives an inset of -4: the rim's outside lies 4 beyond the window and 5 beyond the
    // opening.
    const Size outer = title.windows().front().inset(OVERLAP - cabinet.rimWidth).size();
    const Image rim = border(outer, cabinet.radius + cabinet.rimWidth, cabinet.rimWidth + 0.5, cabinet.rim)
                          .shadowed({1.2, {0, 0.5}, BLACK.faded(0.8)});
    for (const Box window : title.windows()) {
        page.erase(Path::rounded(window.inset(OVERLAP), cabinet.radius)).draw(rim, window.centre());
    }
}

void shadeDrum(Image& image, Box window, Color shadow, double glare) {
    // The shadow's own colour at no opacity, so that the gradients fade out without drifting
    // towards another hue.
    const Color none = shadow.faded(0);
    const Color light = WHITE.faded(glare);
    const Path glass = Path::rounded(window.inset(OVERLAP), 9);
    image.fill(glass, Paint::vertical({{0, shadow},
                                       {0.04, shadow.faded(0.55)},
                                       {0.1, shadow.faded(0.18)},
                                       {0.2, none},
                                       {0.8, none},
                                       {0.9, shadow.faded(0.16)},
                                       {0.96, shadow.faded(0.45)},
                                       {1, shadow.faded(0.9)}}));
    // The glare peaks at 0.27 of the height, above the middle, as on a drum lit from above.
    image.fill(glass, Paint::vertical({{0.17, light.faded(0)}, {0.27, light}, {0.4, light.faded(0)}}));
    image.fill(glass, Paint::horizontal(
                          {{0, shadow.faded(0.3)}, {0.07, none}, {0.93, none}, {1, shadow.faded(0.3)}}));
}

Image drumShade(const Title& title, Color shadow, double glare) {
    const ReelGeometry& geometry = title.symbols().geometry;
    // Moves the window from page coordinates into those of its slot, because the picture covers
    // one slot only. Adding the left margin again on the right centres the window: one that starts
    // at 6 and is 100 wide gives a picture 112 wide.
    const Box window = title.windows().front().moved({-geometry.slotX.front(), -geometry.slotY});
    Image slot(window.right() + window.x, window.bottom());
    shadeDrum(slot, window, shadow, glare);
    return slot;
}

Image winFrame(Size size, Color light, const Paint& band, double radius) {
    Image frame(size);
    const Box outer = frame.box().inset(2);
    const Image rim = border(outer.size(), radius, 5, band).outlined(0.7, light.darker(0.6));
    // The glow spreads outwards, so it is clipped to the picture's rounded edge. The band sits 2
    // further in, hence the radius of 2 more, which keeps both curves parallel.
    frame.draw(rim.glowing(4, light, 2), frame.centre()).clip(Path::rounded(frame.box(), radius + 2));
    // Runs a thin white gleam close to the middle of the band, which is 5 wide.
    return frame.stroke(Path::rounded(outer.inset(2.3), radius - 2.3), WHITE.faded(0.75), 1.1);
}

}  // namespace quenzy::baker
