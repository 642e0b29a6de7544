/*
 * Builds only the load screen and steps through its first three seconds, checking at fixed moments
 * which pictures, sounds and requests are there and when the lobby takes over. It also checks that
 * pictures are decoded and the shop's texts set before a frame needs them, and that early taps
 * stay without effect.
 */
#include "Lobby/LobbyFixture.hpp"
#include "Platform/Time/Timeline.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

class LoadScreenTest : public LobbyFixture {
protected:
    LoadScreenTest() { loadScreen.emplace(); }

    // Takes a moment on the timeline, not a duration: from 1850 to 2350 ms it advances 500. The
    // moment must not lie in the past.
    void advanceTo(Millis moment) { platform.advance(moment - Timeline::now()); }
};

TEST_F(LoadScreenTest, TheLobbyAndItsShopFindTheirPicturesDecodedAndTheShopItsTextsSet) {
    platform.advanceFrames(1);
    EXPECT_THAT(spotDecodesSinceLastAsked(), SizeIs(3)) << "the load screen's own, in the app's first frame";
    platform.advance(3s);
    ASSERT_TRUE(platform.showsText("COLLECT"));
    EXPECT_THAT(spotDecodesSinceLastAsked(), IsEmpty());

    // The shop's rows are set while the lobby rests, so that its frames only upload them.
    platform.render();
    // A reference, so it shows later changes; the two numbers below are copies to compare with.
    const LineSetter::Count& count = platform.letteringCount();
    const int setHere = count.setHere;
    const int setBeside = count.setBeside;
    platform.tapPicture(files.splashScreen.buttonBuyCredits);
    // 51 frames, as 50 * 16.7 is 835 and still below 850. Each one is rendered, because texts are
    // counted only when they are drawn.
    for (int frame = 0; frame * 16.7ms < OVERLAY_TIME; ++frame) {
        platform.advanceFrames(1);
        platform.render();
    }
    ASSERT_TRUE(platform.showsPicture(files.purchase.frameBuySpins));
    ASSERT_TRUE(platform.showsText("Get 10,000 to 50,000 Credits!"));
    EXPECT_EQ(count.setHere, setHere) << "texts set in the frames of the shop's opening";
    EXPECT_EQ(count.setBeside, setBeside) << "texts of the shop set after the tap";
    EXPECT_THAT(spotDecodesSinceLastAsked(), IsEmpty());
}

TEST_F(LoadScreenTest, HandsOverToTheLobbyUnderABlackCover) {
    advanceTo(1850ms);
    EXPECT_THAT(platform.pictures(),
                ElementsAre(files.loadScreen.pyramid, files.loadScreen.logo, files.loadScreen.secondLogo));
    EXPECT_EQ(loadScreen->lobby(), nullptr);

    advanceTo(2350ms);
    EXPECT_FALSE(showsLobby());
    EXPECT_TRUE(platform.audio().isPlaying("background"));
    EXPECT_THAT(platform.network().requestsTo("welcome.php"), SizeIs(1));

    advanceTo(2400ms);
    EXPECT_TRUE(showsLobby());
    // The lobby is already in the scene, yet the pixel is black because the cover lies on top.
    EXPECT_EQ(platform.render().at(400, 300), BLACK);

    advanceTo(2650ms);
    EXPECT_FALSE(platform.showsText("COLLECT"));
    advanceTo(2850ms);
    EXPECT_TRUE(platform.showsText("COLLECT"));
    EXPECT_TRUE(platform.showsPicture(files.loadScreen.logo));

    advanceTo(2900ms);
    EXPECT_FALSE(platform.showsPicture(files.loadScreen.logo));
}

TEST_F(LoadScreenTest, NoInputReachesTheLobbyBeforeItCanBeSeen) {
    while (Timeline::now() < 2650ms) {
        platform.tap(FIRST_TILE);
        ASSERT_FALSE(lobbyAnswers()) << Timeline::now().count();
        platform.advance(50ms);
    }
    // Runs on to the end, so that a tap kept for later would show as a launch.
    advanceTo(START_TIME);
    EXPECT_FALSE(isLaunching());
    EXPECT_TRUE(lobbyAnswers());
}

}  // namespace
}  // namespace quenzy::test
