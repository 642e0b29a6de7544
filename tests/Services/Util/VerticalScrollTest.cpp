/*
 * Moves a `VerticalScroll` with simulated fingers and checks where its page comes to rest, how it
 * zooms and when it announces the paytable. The fixture shares one `finger` between `pull` and
 * `letGo`, so a release happens where the last pull ended. Positions are read from the page
 * itself, and the visibility events gather in `told` in the order they arrive.
 */
#include "Platform/Scene/Rectangle.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Services/Util/VerticalScroll.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 MIDDLE{400, 300};
// Has to outlast a snap, because the tests read exact resting places after it.
constexpr Millis SETTLE_TIME = 600ms;
constexpr float NEAR = 0.01F;

/// A screen that is wider than the stage, so that the page is stretched.
class PageScroller : public ServicesFixture {
protected:
    PageScroller() : ServicesFixture({.window = {1000, 600}}) {
        scroller.setTopBottom(1200, -600);
        scroller.expandToFullScreen();
        Stage::root()->add(scroller.getDG());
        page.setX(Stage::screenOriginX());
        page.setAlpha(1);
        scope.listen<SetWintableTextVisible>([this](const auto& event) { told.push_back(event.value); });
    }

    /// A finger that goes down in the middle and makes these steps downwards.
    void pull(std::initializer_list<float> steps) {
        // Every pull starts afresh from the middle and its steps add up: {60, 1} ends 61 below it.
        // No frame passes between steps, so the page has no time to spring back or snap.
        finger = MIDDLE;
        platform.press(finger);
        for (const float step : steps) {
            finger.y += step;
            platform.moveTo(finger);
        }
    }

    void letGo() {
        platform.release(finger);
        platform.advance(SETTLE_TIME);
    }

    void goToPaytable() {
        // Reaches the paytable at 600 only from the game page, where y is 0.
        pull({600});
        letGo();
    }

    /// What the screen shows, in the coordinates of the page.
    Rect view() const {
        const Rect screen = Stage::screenArea();
        // Mapping two opposite corners back through the page's transform takes in both its
        // position and its zoom. An unscaled page at y 600 gives a view whose top is at -600.
        const Vec2 from = page.fromStage(screen.topLeft());
        const Vec2 to = page.fromStage({screen.right(), screen.bottom()});
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }

    VerticalScroll scroller;
    // Bound to the group of `scroller`, so it must be declared after it: members are initialised
    // in the order of declaration.
    Group& page = *scroller.getDG();
    Vec2 finger;
    std::vector<bool> told;
    Scope scope;
};

TEST_F(PageScroller, StacksWhatATitleAddsByItsLayers) {
    const auto add = [this](Layer layer) {
        const auto object = std::make_shared<Group>();
        scroller.add(object, layer);
        return object;
    };
    EXPECT_EQ(add(Layer::winlines)->parent(), nullptr) << "there is no veil yet to put it above";

    const auto background = add(Layer::background);
    const auto reels = add(Layer::reels);
    const auto tapArea = add(Layer::animation);
    const auto veil = add(Layer::backgroundRect);
    const auto panel = add(Layer::gameUI);
    const auto gamble = add(Layer::doubleUp);
    const auto frames = add(Layer::winlines);
    const auto sprites = add(Layer::animation);
    const auto bonus = add(Layer::bonusGame);
    const auto overlays = add(Layer::none);
    const auto inserted = std::make_shared<Group>();
    scroller.insert(inserted);

    // This is not the order of adding. `sprites` and `tapArea` share a layer, yet the later
    // `sprites` come first, and `inserted` goes in ahead of `overlays` although it was added last.
    EXPECT_THAT(page.children(), ElementsAre(reels, sprites, tapArea, background, bonus, veil, frames, panel,
                                             gamble, inserted, overlays));
}

TEST_F(PageScroller, GlidesToTheNearestPageOnRelease) {
    // The turning points lie halfway between pages at 0, 600 and 1200, and a tie goes to the
    // smaller y: 300 returns to 0, while 301 goes on to 600.
    const std::vector<std::pair<float, float>> cases{{250, 0}, {300, 0}, {301, 600}, {900, 600}, {901, 1200}};
    for (const auto& [released, rest] : cases) {
        // Without this the next pull would start from the last resting place, and `released` would
        // no longer be the page's y.
        page.setY(0);
        pull({released});
        letGo();
        EXPECT_EQ(page.y(), rest) << "released at " << released;
    }
}

TEST_F(PageScroller, ResistsBeyondItsEndsAndSpringsBackUnderTheFinger) {
    // The first step starts within the limits and counts in full, to -10. The second starts beyond
    // them, so its 100 count for only 10, which gives -20.
    pull({-10, -100});
    EXPECT_EQ(page.y(), -20);
    platform.moveTo(finger - Vec2{0, 2000});
    EXPECT_EQ(page.y(), -100);
    // The finger is still down here: the page springs back without a release.
    platform.advance(SETTLE_TIME);
    EXPECT_EQ(page.y(), 0);
    letGo();

    // The same rule at the other end: 1210 in full, then 10 of the 100, to 1220. A tenth of 2000
    // would lead to 1420, but the page stops 100 beyond its end.
    pull({1210, 100, 2000});
    EXPECT_EQ(page.y(), 1300);
    letGo();
    EXPECT_EQ(page.y(), 1200);
}

TEST_F(PageScroller, AFingerCatchesThePageWhileItSnaps) {
    pull({400});
    platform.release(finger);
    platform.advance(100ms);
    platform.press(MIDDLE);
    // Read right after the press, so that the later comparison shows the touch itself stopped the
    // snap towards 600.
    const float caught = page.y();
    platform.advance(SETTLE_TIME);
    EXPECT_GT(caught, 400);
    EXPECT_LT(caught, 600);
    EXPECT_EQ(page.y(), caught);
}

TEST_F(PageScroller, TellsWhenThePaytableComesAndGoes) {
    pull({60, 1});
    EXPECT_THAT(told, IsEmpty());
    // The step from 60 to 61 told nothing; this one starts at 61 and does. `finger` stays
    // unchanged, so `letGo` still releases at the old point.
    platform.moveTo(finger + Vec2{0, 100});
    EXPECT_THAT(told, ElementsAre(true));
    letGo();
    EXPECT_THAT(told, ElementsAre(true, false));

    // A flick has no step that starts with the paytable in view.
    goToPaytable();
    EXPECT_THAT(told, ElementsAre(true, false, true));
}

TEST_F(PageScroller, LeavesATouchToTheObjectThatTakesIt) {
    scope.blockInput(*page.make<Rectangle>(Stage::AREA, BLACK));
    pull({400});
    EXPECT_EQ(page.y(), 0);
}

TEST_F(PageScroller, OnTheGamePageASecondFingerTakesTheDragOver) {
    pull({20});
    platform.press({200, 100}, 2);
    // The second finger adds its 50 to the first one's 20, which makes 70. The first finger's
    // later move and release count for nothing, and as the second is never lifted, the page does
    // not snap.
    platform.moveTo({200, 150}, 2);
    platform.moveTo({400, 500});
    platform.release({400, 500});
    platform.advance(SETTLE_TIME);
    EXPECT_EQ(page.y(), 70);
    EXPECT_EQ(page.yScale(), 1);
}

TEST_F(PageScroller, ZoomsAboutTheFingersUpToThreeTimes) {
    goToPaytable();
    told.clear();
    const Vec2 between{300, 250};
    // The point of the page under the pinch's centre, taken before the zoom; afterwards it must
    // still lie there.
    const Vec2 pinched = page.fromStage(between);
    platform.pinch(between, 100, 400);
    EXPECT_NEAR(page.yScale(), 1.9F, 0.15F);
    // The zoom adds the same amount to both scales, so their difference, not their ratio, stays
    // what the screen's stretch made it.
    EXPECT_NEAR(page.xScale() - page.yScale(), scroller.getScaleFactorX() - 1, NEAR);
    EXPECT_NEAR((page.toStage(pinched) - between).length(), 0, NEAR);
    EXPECT_THAT(told, ElementsAre(true));

    platform.pinch(MIDDLE, 20, 580);
    platform.advance(SETTLE_TIME);
    EXPECT_EQ(page.yScale(), 3);
}

TEST_F(PageScroller, AZoomedViewStaysOnThePaytableAndTheRules) {
    goToPaytable();
    platform.pinch(MIDDLE, 100, 400);

    // Far more than the page can move, so that its limits alone decide where the view stops.
    platform.drag(MIDDLE, MIDDLE + Vec2{5000, 5000});
    platform.advance(5s);
    EXPECT_NEAR(view().x, 0, NEAR);
    EXPECT_NEAR(view().y, -1200, NEAR);

    platform.drag(MIDDLE, MIDDLE - Vec2{5000, 5000});
    platform.advance(5s);
    EXPECT_NEAR(view().right(), 800, NEAR);
    EXPECT_NEAR(view().bottom(), 0, NEAR);
}

TEST_F(PageScroller, ABriskPanGlidesOnByItsLastStep) {
    goToPaytable();
    platform.pinch(MIDDLE, 100, 400);
    // A step of 5 moves the page by just that, while a step of 30 is followed by a glide of
    // another 30.
    for (const auto& [step, moved] : {std::pair{5.0F, 5.0F}, std::pair{30.0F, 60.0F}}) {
        const float before = page.y();
        pull({step});
        letGo();
        EXPECT_NEAR(page.y() - before, moved, NEAR);
    }
}

TEST_F(PageScroller, ASmallZoomEndsWithThePageAsItWas) {
    goToPaytable();
    const Rect before = view();
    platform.pinch({200, 200}, 100, 150);
    platform.advance(SETTLE_TIME);
    EXPECT_EQ(view(), before);

    platform.pinch({600, 400}, 100, 400);
    platform.drag(MIDDLE, {500, 340});
    platform.pinch(MIDDLE, 500, 50);
    platform.advance(SETTLE_TIME);
    EXPECT_NEAR(view().x, before.x, NEAR);
    EXPECT_NEAR(view().y, before.y, NEAR);
    EXPECT_NEAR(view().width, before.width, NEAR);

    // Paging works again after the zoom: 600 less 400 is 200, which is nearest to 0.
    pull({-400});
    letGo();
    EXPECT_EQ(page.y(), 0);
    EXPECT_FALSE(told.back());
}

TEST_F(PageScroller, FollowsTheFingerOnAStageThatIsTurnedOver) {
    // Turning about the middle keeps the stage on the screen. A finger that moves up by 400 then
    // moves the page by +400, and it snaps to 600.
    Stage::root()->setReferencePoint(MIDDLE);
    Stage::root()->setRotation(-180);
    pull({-400});
    letGo();
    EXPECT_EQ(page.y(), 600);
}

}  // namespace
}  // namespace quenzy::test
