/*
 * Launches titles from the lobby and returns from them, with downloads answered from files on
 * disk. The fixture starts with the lobby at rest, and makeATrip() runs the full circle of tap,
 * download, title, quit and return, after which the title opens without a download. The tests then
 * time the next launch, hold back texture memory, look for pictures and sounds loaded too late, or
 * compare a census taken before with one taken after. Waits end on what can be seen, such as the
 * COLLECT text, wherever the exact time does not matter.
 */
#include <fstream>

#include "Lobby/LobbyFixture.hpp"
#include "Platform/Time/Timeline.hpp"
#include "Services/Util/AudioManager.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

constexpr Vec2 CHEZZARO_TILE{600, 320};
/// Long enough for the lobby's salvo of rockets to have burst and faded.
constexpr Millis FIREWORK_TIME = 15s;

// Maps the part of the address after the folder onto the baked content, so that
// /GameContent/a/b.png is read from a/b.png there. Binary mode keeps the bytes as they are. The
// address must contain the folder, which the route set in the fixture's constructor sees to.
HttpReply serveContent(const HttpRequest& request) {
    constexpr std::string_view FOLDER = "/GameContent/";
    std::ifstream file(bakedContent() / request.url.substr(request.url.find(FOLDER) + FOLDER.size()),
                       std::ios::binary);
    return {.status = 200, .body = {std::istreambuf_iterator(file), {}}};
}

/// All that a trip into a title could leave behind.
std::map<std::string, std::size_t> census() {
    return {{"texture bytes", Textures::getInstance().bytesInUse()},
            {"event listeners", Dispatcher::getInstance().listenerCount()},
            {"input listeners", Input::getInstance().listenerCount()},
            {"timers", Timeline::getInstance().activeCount()},
            {"sounds", AudioManager::loadedCount()},
            {"objects on the stage", Stage::root()->children().size()}};
}

class LaunchTest : public LobbyFixture {
protected:
    LaunchTest() {
        platform.network().respond("/GameContent/", serveContent);
        start();
    }

    // Needs a lobby, which the load screen only has after its handover. The constructor's start()
    // takes care of that.
    bool hasTitle() const { return loadScreen->lobby()->gameDirector().machine() != nullptr; }

    void enterChezzaro() {
        platform.tap(CHEZZARO_TILE);
        platform.advanceUntil([&] { return hasTitle(); });
        // The machine exists before the title has finished arriving. This wait lets it do so
        // before a test presses a key.
        platform.advance(2100ms);
    }

    void leaveTitle() {
        platform.pressBack();
        platform.answerAlert("OK");
    }

    // Works only while a collect is due. After a collect the button shows the time left, and this
    // text would not come.
    void waitForLobby() {
        platform.advanceUntil([&] { return platform.showsText("COLLECT"); });
    }

    /// Downloads Chezzaro, so that it opens at once from then on.
    void makeATrip() {
        enterChezzaro();
        leaveTitle();
        waitForLobby();
    }
};

TEST_F(LaunchTest, DownloadsATitleAndComesBackWithWhatHasChanged) {
    enterChezzaro();
    EXPECT_FALSE(showsLobby() || isLaunching() || platform.audio().isPlaying("Audio_background"));
    EXPECT_EQ(meters().getMeter("chezzaro", "GAME_OPENED"), 1);

    // With no view to show them on, these must do no harm.
    platform.suspend();
    platform.resume();
    EXPECT_FALSE(platform.audio().isPlaying("Audio_background"));
    Vouchers::bookVoucher({.credits = Credits{500}, .collectBonus = Credits{0}});
    dispatch(VoucherRedeemed{"code", Credits{500}, Credits{0}});

    leaveTitle();
    // The title is gone and the music is back, but the lobby is still sliding in. That is the
    // moment to catch the button in green before its text appears.
    platform.advance(1500ms);
    EXPECT_FALSE(hasTitle());
    EXPECT_TRUE(platform.audio().isPlaying("Audio_background"));
    EXPECT_FALSE(platform.showsText("COLLECT")) << "the countdown waits for the lobby to come to rest";
    EXPECT_TRUE(platform.happensWithin(500ms, [&] {
        return platform.showsPicture(files.splashScreen.buttonCollectGreen) && !platform.showsText("COLLECT");
    })) << "the due collect slides in green, and does not turn from red to green at rest";
    platform.advanceUntil([&] { return platform.showsText("COLLECT"); });
    // 10,000 plus the voucher of 500 that was booked while no lobby was on show.
    EXPECT_THAT(platform.texts(), IsSupersetOf({"COLLECT", "10500"}));
    EXPECT_TRUE(platform.showsPicture("Chezzaro_Splash_DL.png"));
    EXPECT_TRUE(lobbyAnswers());

    platform.suspend();
    platform.resume();
    EXPECT_TRUE(platform.audio().isPlaying("Audio_background"));
}

TEST_F(LaunchTest, ThePollPassesAtItsFirstTickAfterTheLobbyHasGone) {
    makeATrip();
    // A title already on disk must open between 1100 and 1150 ms after the tap. Anything that kept
    // the poll waiting one tick more would miss this window.
    const auto expectPromptLaunch = [&] {
        platform.tap(CHEZZARO_TILE);
        platform.advance(1100ms);
        EXPECT_FALSE(hasTitle());
        platform.advance(50ms);
        EXPECT_TRUE(hasTitle());
    };
    // First case: a rocket of the lobby is just bursting. Second case, further down: rain is
    // falling after a collect. Neither effect may hold up the launch.
    platform.advanceUntil([&] { return platform.audio().isPlaying("explode"); });
    expectPromptLaunch();

    platform.advance(2100ms);
    leaveTitle();
    waitForLobby();
    platform.tap(COLLECT);
    platform.advanceUntil([&] { return showsBalance(Credits{11'000}); });
    ParticleSystem::getInstance().start(EffectName::Rain);
    expectPromptLaunch();
}

TEST_F(LaunchTest, BothWaysWaitForTheTextureMemory) {
    // Takes up texture memory for as long as the returned handle is held; reset() gives it back.
    const auto ballast = [](std::size_t bytes) {
        return Textures::getInstance().pixels(std::vector<Color>(bytes / sizeof(Color)), 1000);
    };
    // Gets the download out of the way, so that only the memory can delay the next launch.
    makeATrip();
    // Half a million bytes are enough to hold up a launch, while the way back is blocked with five
    // million. Ten seconds without a title are far beyond the usual 1150 ms.
    auto held = ballast(500'000);
    platform.tap(CHEZZARO_TILE);
    EXPECT_FALSE(platform.happensWithin(10s, [&] { return hasTitle(); }));
    EXPECT_TRUE(isLaunching());
    held.reset();
    platform.advance(2500ms);

    held = ballast(5'000'000);
    leaveTitle();
    EXPECT_FALSE(platform.happensWithin(10s, [&] { return showsLobby(); }));
    held.reset();
    waitForLobby();
}

TEST_F(LaunchTest, ALeavingLobbyIsDeafAndOneThatIsArrivingIsNot) {
    platform.tap(CHEZZARO_TILE);
    // This tile is Tarnekh. Neither it nor the collect may react once the first tap has started a
    // launch, hence no opening booked and credits still at 10,000.
    platform.tap(FIRST_TILE);
    platform.tap(COLLECT);
    EXPECT_FALSE(lobbyAnswers());
    platform.advanceUntil([&] { return hasTitle(); });
    EXPECT_EQ(meters().getCredits(), Credits{10'000});
    EXPECT_EQ(meters().getMeter("tarnekh", "GAME_OPENED").value_or(0), 0);

    platform.advance(2100ms);
    leaveTitle();
    // The lobby is on its way in but not yet at rest. The tap must count at once, so COLLECT never
    // appears and a second opening is booked.
    platform.advance(1800ms);
    platform.tap(CHEZZARO_TILE);
    EXPECT_FALSE(platform.happensWithin(1200ms, [&] { return platform.showsText("COLLECT"); }));
    EXPECT_EQ(meters().getMeter("chezzaro", "GAME_OPENED"), 2);
}

// A title that the lobby did not open, as a tool may open Tazzuko, says on its quit that the lobby is
// to come back, while the lobby is in sight and may be on its way to another title.
TEST_F(LaunchTest, AReturnThatFindsTheLobbyInSightChangesNothing) {
    makeATrip();
    // Rockets still in the air would be part of the census and make the two differ.
    platform.advance(FIREWORK_TIME);
    const auto before = census();
    dispatch(SetActiveSplashScreen{});
    platform.advance(2500ms);
    EXPECT_EQ(census(), before);

    dispatch(SetActiveSplashScreen{});
    // Taps soon after the message, so that handling the return overlaps with the launch, which
    // must go through all the same.
    platform.advance(300ms);
    platform.tap(CHEZZARO_TILE);
    EXPECT_TRUE(platform.happensWithin(5s, [&] { return hasTitle(); }));
    platform.advance(2100ms);
    leaveTitle();
    waitForLobby();
    platform.advance(FIREWORK_TIME);
    EXPECT_EQ(census(), before);
}

TEST_F(LaunchTest, ADeclinedDownloadLeadsBackAndCanBeAskedForAgain) {
    platform.network().setReachability({.isReachable = true});
    // The second round shows that a refusal leaves no half-started launch behind that would block
    // the next question.
    for (int attempt = 0; attempt < 2; ++attempt) {
        platform.tap(CHEZZARO_TILE);
        platform.advanceUntil([&] { return platform.alert().has_value(); });
        platform.answerAlert("No");
        waitForLobby();
    }
    EXPECT_FALSE(hasTitle());
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(LaunchTest, TitlesAndTheLobbyHaveTheirPicturesDecodedBeforeTheyShowThem) {
    makeATrip();
    // Tarnekh comes with the game, Chezzaro's files were downloaded.
    for (const Vec2 tile : {FIRST_TILE, CHEZZARO_TILE}) {
        // As after a big title, whose pictures have crowded all others out of the spare room.
        Textures::getInstance().purge();
        // Called for its side effect: it marks all earlier decodes as seen, so the next call
        // reports only those of this opening.
        spotDecodesSinceLastAsked();
        // The list of loads only grows, so its length now is where this opening's own entries will
        // begin.
        const std::size_t unlearnt = platform.audio().unlearntLoads().size();
        platform.tap(tile);
        platform.advanceUntil([&] { return hasTitle(); });
        platform.advance(2100ms);
        EXPECT_THAT(spotDecodesSinceLastAsked(), IsEmpty()) << "a title opening";
        EXPECT_THAT(
            std::vector(platform.audio().unlearntLoads().begin() + static_cast<std::ptrdiff_t>(unlearnt),
                        platform.audio().unlearntLoads().end()),
            IsEmpty())
            << "the sounds of a title opening";

        // Purged again with the title open, so the lobby cannot live on pictures left over from
        // before and has to decode them ahead of its return.
        Textures::getInstance().purge();
        leaveTitle();
        waitForLobby();
        EXPECT_THAT(spotDecodesSinceLastAsked(), IsEmpty()) << "the lobby coming back";
    }
}

TEST_F(LaunchTest, ATitleOpenedRightAfterItsDownloadHasItsPicturesDecodedBeforeItIsBuilt) {
    spotDecodesSinceLastAsked();
    enterChezzaro();
    // Only Chezzaro's own pictures count here; what else is decoded during the download is let
    // through.
    EXPECT_THAT(spotDecodesSinceLastAsked(), Not(Contains(HasSubstr("Chezzaro")))) << "its first opening";
    EXPECT_THAT(platform.audio().unlearntLoads(), Not(Contains(HasSubstr("Chezzaro")))) << "its sounds";
}

TEST_F(LaunchTest, ADownloadedTitleHasItsFilesCheckedBeforeTheFrameThatOpensIt) {
    const ResourceLoader& loader = loadScreen->lobby()->resourceLoader();
    makeATrip();
    // The first trip does read files on the spot, which proves that the counter works. Only then
    // does an unchanged count on the second trip mean anything.
    const std::size_t readByTheDownload = loader.filesReadOnTheSpot();
    EXPECT_GT(readByTheDownload, 0) << "nothing was there to be read ahead";
    enterChezzaro();
    EXPECT_EQ(loader.filesReadOnTheSpot(), readByTheDownload);
    EXPECT_EQ(meters().getMeter("chezzaro", "GAME_OPENED"), 2);
}

TEST_F(LaunchTest, AHundredTripsLeaveNothingBehind) {
    makeATrip();
    // Taken after a first trip, as the first download may leave things that are meant to stay.
    // Both counts follow the same wait, so the lobby is equally far along.
    const auto before = census();
    for (int trip = 0; trip < 100; ++trip) {
        makeATrip();
    }
    EXPECT_EQ(census(), before);
    EXPECT_EQ(meters().getCredits(), Credits{10'000});
}

}  // namespace
}  // namespace quenzy::test
