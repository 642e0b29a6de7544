/*
 * Checks that redrawing only the changed areas of a frame leaves the same pixels as drawing the
 * whole frame. A scene is built as a draw list, the painter works out the footprint of its items,
 * and changedAreas compares two such frames. One target carries its picture from frame to frame
 * and is touched only in those areas, while the other is painted in full for comparison. Both are
 * software renderers over memory, so their pixels can be compared exactly.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "Platform/Sdl/Damage.hpp"
#include "Platform/Sdl/Painter.hpp"

namespace quenzy::test {
namespace {

constexpr int WIDTH = 64;
constexpr int HEIGHT = 48;
constexpr Rect SCREEN{0, 0, WIDTH, HEIGHT};
constexpr Color RED{255, 0, 0};

/// SDL's own software renderer, drawing into memory: what it holds after a frame is what a window would.
class Target {
public:
    // Members are initialised in the order of their declaration, so the surface has to stay
    // declared before the renderer that draws into it.
    Target()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get()), SdlDeleter{}) {}

    const SharedRenderer& renderer() const { return renderer_; }

    /// Draws `frame` within `areas` only, or all of it.
    void paint(const PaintedFrame& frame, Painter& painter, std::span<const Rect> areas) {
        painter.paint(frame.list, frame.footprints, areas);
        // SDL may hold drawing commands back in a batch; without the flush the surface could still
        // lack them when its pixels are read.
        SDL_RenderFlush(renderer_.get());
    }

    std::vector<Uint32> pixels() const {
        const auto* first = static_cast<const Uint32*>(surface_->pixels);
        // Copies 64 * 48 = 3072 pixels in one run. This relies on rows without padding, which
        // holds for 64 pixels of 4 bytes each.
        return {first, first + WIDTH * HEIGHT};
    }

private:
    SdlHandle<SDL_Surface> surface_;
    SharedRenderer renderer_;
};

std::shared_ptr<const Texture> picture(const SharedRenderer& renderer, Color color, int width, int height) {
    // Width and height must be positive, since the first pixel is written below.
    std::vector<Color> pixels(static_cast<std::size_t>(width * height), color);
    // A lighter corner, so that a picture that lands a pixel off shows it.
    pixels.front() = WHITE;
    return std::make_shared<SdlTexture>(renderer, Bitmap::copyOf(pixels, width));
}

/// One moment of a small scene: a backdrop, a square that moves and turns, a translucent veil that
/// fades, a triangle that comes and goes and a badge in a clip.
struct Moment {
    Vec2 square;
    float turn = 0;
    float veil = 0;
    bool hasTriangle = false;
    float badgeScale = 1;
};

class PainterTest : public testing::Test {
protected:
    // Adds the items from back to front. The triangle and the veil come before the badge, so their
    // coming and going shifts the badge's place in the list without changing its look.
    PaintedFrame frameAt(const Moment& moment, Painter& painter) const {
        PaintedFrame frame;
        const DrawState plain{.clip = SCREEN};
        frame.list.addQuad(plain, backdrop, {0, 0, WIDTH, HEIGHT});
        DrawState turned = plain;
        // The pivot (4, 4) is the middle of the 8 by 8 square, so it turns about its own centre,
        // which lands on the moment's position.
        turned.transform = Transform::placing({4, 4}, {1, 1}, moment.turn, moment.square);
        frame.list.addQuad(turned, square, {0, 0, 8, 8});
        if (moment.hasTriangle) {
            const std::array<DrawList::Vertex, 3> outline{{{{40, 4}, RED}, {{52, 20}, RED}, {{34, 18}, RED}}};
            frame.list.addPolygon(plain, outline);
        }
        if (moment.veil > 0) {
            DrawState veiled = plain;
            veiled.alpha = moment.veil;
            frame.list.addQuad(veiled, square, {0, 0, 8, 8}, {20, 30});
        }
        // At scale 1 the badge spans x 45 to 55 and y 30 to 40 and fits its clip. At 1.3 it spans
        // 43.5 to 56.5 and 28.5 to 41.5, so the clip cuts it on the left, above and below.
        DrawState badge{.clip = {44, 30, 14, 10}};
        badge.transform = Transform::placing({5, 5}, {moment.badgeScale, moment.badgeScale}, 0, {50, 35});
        frame.list.addQuad(badge, square, {0, 0, 10, 10});
        // Footprints belong to the finished list, so this has to follow the last item.
        frame.footprints = painter.place(frame.list);
        return frame;
    }

    Target partial;
    Target whole;
    // An SDL texture can be drawn only by the renderer that made it, hence one pair for each
    // target. These initialisers use the targets, which must stay declared above them.
    std::shared_ptr<const Texture> backdrop = picture(partial.renderer(), {40, 60, 200}, WIDTH, HEIGHT);
    std::shared_ptr<const Texture> square = picture(partial.renderer(), {250, 180, 20}, 10, 10);
    std::shared_ptr<const Texture> wholeBackdrop = picture(whole.renderer(), {40, 60, 200}, WIDTH, HEIGHT);
    std::shared_ptr<const Texture> wholeSquare = picture(whole.renderer(), {250, 180, 20}, 10, 10);
};

TEST_F(PainterTest, DrawingOnlyWhatChangedEndsAsDrawingAllOfIt) {
    const Viewport viewport(SCREEN, {WIDTH, HEIGHT});
    const std::vector<Moment> moments{
        {{10, 10}},
        {{11.5F, 10}},
        {{30, 12}, 30, 0, true},
        {{30, 12}, 30, 0.5F, true},
        {{31, 12.25F}, 45, 0.25F, false, 1.3F},
        {{31, 12.25F}, 45, 0, false, 1},
        {{2, 40}, 0, 1, true, 0.5F},
    };
    Painter first(*partial.renderer(), viewport);
    PaintedFrame shown = frameAt(moments.front(), first);
    // The partial target needs one full painting first, because later rounds build on what it
    // already holds.
    partial.paint(shown, first, std::array{SCREEN});
    float changedPixels = 0;
    for (const Moment& moment : moments) {
        Painter painter(*partial.renderer(), viewport);
        PaintedFrame next = frameAt(moment, painter);
        // Compared before the new frame replaces the shown one. In the first round both are the
        // same moment, so nothing should change.
        const std::vector<Rect> areas = changedAreas(shown, next);
        for (const Rect& area : areas) {
            changedPixels += area.width * area.height;
        }
        partial.paint(next, painter, areas);
        shown = std::move(next);

        // frameAt draws with the fixture's own textures, so those of the other renderer are
        // swapped in for the full drawing and swapped back for the next round.
        std::swap(backdrop, wholeBackdrop);
        std::swap(square, wholeSquare);
        Painter full(*whole.renderer(), viewport);
        const PaintedFrame drawn = frameAt(moment, full);
        whole.paint(drawn, full, std::array{SCREEN});
        std::swap(backdrop, wholeBackdrop);
        std::swap(square, wholeSquare);

        ASSERT_EQ(partial.pixels(), whole.pixels()) << "at the square's x " << moment.square.x;
    }
    // Equal pixels alone would also result from repainting everything. The bound is 7 * 3072 / 3 =
    // 7168 pixels for all rounds together.
    EXPECT_LT(changedPixels, static_cast<float>(moments.size()) * WIDTH * HEIGHT / 3)
        << "the frames drew far more than changed";
}

TEST_F(PainterTest, AFrameLikeTheLastChangesNothingAndAnItemThatComesOrGoesOnlyItsPlace) {
    const Viewport viewport(SCREEN, {WIDTH, HEIGHT});
    Painter painter(*partial.renderer(), viewport);
    const PaintedFrame still = frameAt({{10, 10}}, painter);
    EXPECT_THAT(changedAreas(still, frameAt({{10, 10}}, painter)), testing::IsEmpty());

    const std::vector<Rect> areas = changedAreas(still, frameAt({{10, 10}, 0, 0, true}, painter));
    ASSERT_THAT(areas, testing::SizeIs(1));
    // The triangle's corners span x 34 to 52 and y 4 to 20, a box of 18 * 16 = 288 pixels, well
    // under the limit of 768. The badge that follows it in the list must not add an area.
    EXPECT_TRUE(areas.front().overlaps({40, 10, 4, 4}));
    EXPECT_LT(areas.front().width * areas.front().height, WIDTH * HEIGHT / 4);
}

}  // namespace
}  // namespace quenzy::test
