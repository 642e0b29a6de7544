/*
 * Plays the collect button, its countdown, the shop and late credits on a simulated platform, and
 * compares what the meters store with what the screen shows. The two may differ for a while: a
 * collect is stored at once, but the balance counts up to it behind a lock. A set timestamp, an
 * empty collect or the simulator flag is put in place before start(), which builds the lobby and
 * lets it come to rest.
 */
#include "Lobby/LobbyFixture.hpp"

namespace quenzy::test {
namespace {

using namespace testing;

constexpr std::int64_t FOUR_HOURS = 14'400;

class CreditsTest : public LobbyFixture {
protected:
    static std::int64_t meter(std::string_view name) {
        // A meter without a value reads as 0, so a test can also compare one that was not written
        // yet.
        return meters().getMeter("ALL_GAMES", name).value_or(0);
    }
    std::int64_t now() { return platform.device().wallSeconds(); }
    // Both are needed: the text can lag behind the green picture when the lobby slides in.
    bool isDue() const {
        return platform.showsText("COLLECT") && platform.showsPicture(files.splashScreen.buttonCollectGreen);
    }

    void buy(std::string_view row) {
        slideBy(files.splashScreen.buttonBuyCredits);
        platform.tapText(row);
        platform.advanceUntil([&] { return alertTitle() == "Test Store"; });
        platform.answerAlert("Buy");
        platform.advance(1s);
    }
};

TEST_F(CreditsTest, TheCollectIsStoredAtOnceAndCountedUpBehindTheLock) {
    start();
    ASSERT_TRUE(isDue());
    platform.tap(COLLECT);
    platform.tap(COLLECT);
    // 10,000 at the start plus one collect of 1,000. Had the second tap counted too, this would be
    // 12,000, while the balance further down still shows 10,000.
    EXPECT_EQ(meters().getCredits(), Credits{11'000});
    EXPECT_EQ(meter("TOTAL_IN"), 1000);
    EXPECT_EQ(meter("TOTAL_COLLECT"), 1000);
    EXPECT_EQ(meter("NUMBER_OF_COLLECTS"), 1);
    EXPECT_EQ(meters().getCollectTimestamp(), now() + FOUR_HOURS);
    EXPECT_TRUE(showsBalance(Credits{10'000}));
    EXPECT_TRUE(platform.showsText("04:00:00"));
    EXPECT_EQ(platform.audio().timesPlayed("coins_plenty"), 1);
    // The upload follows in the next frames, a game key a frame.
    EXPECT_THAT(platform.network().requestsTo("collect.php"), IsEmpty());
    // One frame for each stored name, because the upload sends one request a frame.
    platform.advanceFrames(static_cast<int>(meters().getStoredGameNames(true).size()));
    EXPECT_THAT(platform.network().requestsTo("collect.php"),
                AllOf(SizeIs(meters().getStoredGameNames(true).size()),
                      Contains(Field(&HttpRequest::body, HasSubstr("&C=11000&")))));

    platform.advance(3500ms);
    platform.tap(FIRST_TILE);
    platform.tapPicture(files.splashScreen.buttonTournament);
    EXPECT_FALSE(lobbyAnswers());
    EXPECT_FALSE(isLaunching() || platform.alert() || showsBalance(Credits{11'000}));

    platform.advance(2s);
    EXPECT_TRUE(showsBalance(Credits{11'000}));
    EXPECT_TRUE(lobbyAnswers());
    // 50 to the right of COLLECT. The button counts down now, and it must swallow the tap rather
    // than pass it on to the tile beneath.
    platform.tap({450, 565});
    EXPECT_FALSE(isLaunching()) << "the tile under the red button was tapped";
}

TEST_F(CreditsTest, TheSimulatorUploadsNothingAndAnEmptyCollectUnlocksAtOnce) {
    platform.device().settableFacts.isSimulator = true;
    meters().setCollectCredits(Credits{0});
    start();
    platform.tap(COLLECT);
    platform.advanceFrames();
    EXPECT_EQ(meter("NUMBER_OF_COLLECTS"), 1);
    EXPECT_TRUE(lobbyAnswers());
    EXPECT_THAT(platform.network().requestsTo("collect.php"), IsEmpty());
}

TEST_F(CreditsTest, AFailedCollectBooksNothingAndCanBeTriedAgain) {
    start();
    // Only the timestamp's row is refused. Credits and the number of collects must stay as they
    // were all the same, so the collect's writes stand or fall together.
    refuseWrites("tbl_meter", "NEW.meter = 'COLLECT_TIMESTAMP'");
    platform.tap(COLLECT);
    EXPECT_THAT(uncaughtError, HasSubstr("GameDB:"));
    EXPECT_EQ(meters().getCredits(), Credits{10'000});
    EXPECT_EQ(meter("NUMBER_OF_COLLECTS"), 0);
    EXPECT_TRUE(isDue());
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(CreditsTest, TheCountdownFollowsTheWallClock) {
    const std::int64_t due = meters().setCollectTimestamp(now() + FOUR_HOURS);
    start();
    const auto tickWith = [&](std::int64_t secondsLeft) {
        platform.device().setWallSeconds(due - secondsLeft);
        platform.advance(1s);
    };
    // 3600 + 540 + 10 seconds read 01:09:10. Whole days are dropped, so two days and 61 seconds
    // read 00:01:01. At 0 the collect is not due yet, only a second later.
    for (const auto& [secondsLeft, text] :
         {std::pair{3600 + 9 * 60 + 10, "01:09:10"}, {2 * 86'400 + 61, "00:01:01"}, {0, "00:00:00"}}) {
        tickWith(secondsLeft);
        EXPECT_THAT(platform.texts(), Contains(text));
        EXPECT_FALSE(platform.showsPicture(files.splashScreen.buttonCollectGreen));
    }
    tickWith(-1);
    ASSERT_TRUE(isDue());

    const auto green = platform.findPicture(files.splashScreen.buttonCollectGreen);
    // Taps while the green button is swollen by more than 9 percent, to show that the time that
    // replaces it does not keep that scale.
    platform.advanceUntil([&] { return green->stageBounds().width > 1.09F * green->width(); }, 1s);
    platform.tap(COLLECT);
    platform.advance(150ms);
    const auto text = platform.findText("04:00:00");
    EXPECT_FLOAT_EQ(text->stageBounds().width, text->width());
}

TEST_F(CreditsTest, CreditsThatArriveDuringACountAreNotLost) {
    start();
    platform.tap(COLLECT);
    platform.advance(1s);
    meters().addToCredits(Credits{5200});
    PurchaseMessage::dispatchMessage(PurchaseMessage::Id::latePurchase, Credits{5200});
    platform.advance(500ms);
    Vouchers::bookVoucher({.credits = Credits{77}, .collectBonus = Credits{0}});
    dispatch(VoucherRedeemed{"code", Credits{77}, Credits{0}});
    // 10,000 + 1,000 + 5,200 + 77 + 20,000 = 36,277. Each sum is booked before its message goes
    // out, and all three arrive while the collect is still being counted.
    meters().addToCredits(Credits{20'000});
    PurchaseMessage::dispatchMessage(PurchaseMessage::Id::purchaseValid, Credits{20'000});
    EXPECT_FALSE(showsBalance(Credits{36'277}));
    platform.advance(5s);
    EXPECT_TRUE(showsBalance(Credits{36'277}));
}

TEST_F(CreditsTest, APackShowsAtOnceAndTheShopsCloseUnlocks) {
    start();
    buy("5,200 Credits");
    EXPECT_TRUE(showsBalance(Credits{15'200}));
    EXPECT_FALSE(lobbyAnswers());
    slideBy(files.ui.buttonExitApp);
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(CreditsTest, ALobbyBuiltDuringAMysteryRevealCountsItsCreditsOnce) {
    start();
    buy("Mystery!");
    const Credits stored = meters().getCredits();
    ASSERT_GT(stored, Credits{10'000});
    slideBy(files.ui.buttonExitApp);

    loadScreen.reset();
    start();
    // The new lobby starts from the balance before the pack, although the meters hold more.
    // Starting from the stored sum and then adding the reveal would count the pack twice.
    EXPECT_TRUE(showsBalance(Credits{10'000}));
    platform.advance(20s);
    EXPECT_TRUE(showsBalance(stored));
}

}  // namespace
}  // namespace quenzy::test
