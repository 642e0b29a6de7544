/*
 * Draws the tile of a title and orders it under up to two kinds of name: the title's own splash
 * entries and the packaged file. The scene comes from the caller and is framed here; both orders
 * draw on that one framed picture, and only the packaged one may gain a download mark. `slogan` is
 * for callers to use while they draw the scene.
 */
#include "Baker/Title/Tile.hpp"

#include "Baker/Kit/Once.hpp"
#include "Baker/Kit/Plates.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy::baker::tile {

namespace {

/// With the gap to the next tile.
constexpr Size TILE{384, 128};
constexpr double RADIUS = 16;
constexpr double FRAME_WIDTH = 4.5;

Image framed(Image scene, const Paint& frame) {
    scene.fill(Box{0, 0, SCENE.width, 34}, Paint::vertical({{0, WHITE.faded(0.14)}, {1, WHITE.faded(0)}}));
    // Cuts along the middle of the frame's stroke, 2.25 in with a radius of 13.75, so that the
    // frame pasted below hides the cut edge.
    scene.clip(Path::rounded(scene.box().inset(FRAME_WIDTH / 2), RADIUS - FRAME_WIDTH / 2));
    scene = scene.innerShadowed({4, {0, 1.5}, BLACK.faded(0.75)});
    scene.paste(border(SCENE, RADIUS, FRAME_WIDTH, frame));
    return Image(TILE).draw(scene.shadowed({0.8, {0, 1.2}, BLACK.faded(0.8)}),
                            {TILE.width / 2, TILE.height / 2 + 1});
}

// Takes the tile by value, so the mark goes on a copy and the title's own picture stays without
// it.
Image withDownloadMark(Image tile) {
    const Point centre{TILE.width - 24, TILE.height - 23};
    tile.draw(plate({25, 25}, {.face = BLUE, .rim = PEARL, .rimWidth = 1.8, .radius = 25, .sunken = 0.2})
                  .shadowed({1.2, {0, 1.2}}),
              centre);
    return tile.stroke(Path::svg("M0 -6V2M-4 -2L0 2.5L4 -2M-4.5 6H4.5").moved(centre), WHITE, 2.2);
}

}  // namespace

void slogan(Image& scene, std::string_view words, Color band) {
    const Box strip = Box::around({NAME.x, 97}, {NAME_WIDTH, 19});
    const auto fading = [](Color color) {
        return Paint::horizontal({{0, color.faded(0)}, {0.2, color}, {0.8, color}, {1, color.faded(0)}});
    };
    scene.fill(strip, fading(band.faded(0.85)));
    // The lower line starts 1 above the bottom, which keeps it inside the strip as the upper one
    // is.
    for (const double y : {strip.y, strip.bottom() - 1}) {
        scene.fill(Box{strip.x, y, strip.width, 1}, fading(band.lighter(0.65)));
    }
    Lettering look = caption(13, WHITE, band.darker(0.6)).within(180);
    look.tracking = 1.1;
    write(scene, words, strip.centre(), look);
}

void describe(Bakery& bakery, std::string_view titleKey, const std::string& packagedFile,
              std::function<Image()> drawScene, const Paint& frame) {
    const Once tile = [drawScene = std::move(drawScene), frame] { return framed(drawScene(), frame); };
    const TitleRules rules = titleData(titleKey).makeRules();
    // Must be settled before the packaged tile is ordered, because that recipe captures its value.
    // It stays false for a title without a splash entry; with several, the last one decides.
    bool isFetched = false;
    for (const MediaEntry& entry : rules.symbols->gameGraphics.entries()) {
        if (entry.isSplash) {
            const Output ownCopy = titleFile(rules.symbols->folder, entry.image);
            bakery.picture(ownCopy, [tile] { return *tile; });
            // If the title's file and the packaged resource resolve to the same path, there is
            // nothing to fetch.
            isFetched = ownCopy.path != resource(entry.image).path;
        }
    }
    bakery.picture(resource(packagedFile), [=] { return isFetched ? withDownloadMark(*tile) : *tile; });
}

}  // namespace quenzy::baker::tile
