/*
 * Plays the part of the player on a headless platform, with taps, holds, drags and passing time,
 * and checks what the panel reports, shows, sounds and stores. The tests start from a panel built
 * over 1000 credits, act on it, let time run and then read the reports, which reading empties. Two
 * balances matter throughout: the stored one, which a collected win or a purchase raises at once,
 * and the shown one, which may still be counting up to it. Several tests therefore look in the
 * middle of a count-up and again after it.
 */
#include "Engine/GameCore/Animator.hpp"
#include "Engine/GameCore/GameUi.hpp"
#include "Engine/Panel/PanelFixture.hpp"
#include "Engine/Reels/ReelHandlerMath.hpp"
#include "Rigging/BuiltContent.hpp"
#include "Services/Online/Leaderboard.hpp"
#include "Services/Online/Vouchers.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;

// The knobs as they stand for the opening bet of 25 lines at one credit a line. Moving the lines
// knob from y 142 to 218 gives 20 lines, so five lines take 76 units.
constexpr Vec2 LINES_KNOB{25, 142};
constexpr Vec2 LINE_BET_KNOB{775, 511};
constexpr Vec2 AUTOPLAY_BADGE{730, 40};

// The symbol set is filled in place through the pointer in the rules, before the reels, the
// animator and the panel are built from it.
TitleRules installedRules() {
    TitleRules rules = titleData("chezzaro").makeRules();
    BuiltContent{bakedContent()}(*rules.symbols);
    return rules;
}

class GameUiTest : public PanelFixture {
protected:
    GameUiTest() { buildWith(Credits{1000}); }

    // Destroys the panel that is there, if any, and only then builds the next over the same page,
    // animator and meters. Whatever was reported up to here is dropped, so a test sees just what
    // follows.
    void build() {
        panel.emplace(animator, res, page, rules.symbols->geometry);
        reports();
    }

    // The meters come first, because a new panel takes the balance it shows from what is stored.
    void buildWith(Credits credits) {
        meters().setCredits(credits);
        build();
    }

    // Waits out the 800 ms in which the sliders come in, since a drag at 600 ms still moves
    // nothing. The sounds made so far are forgotten, so that a test counts those of its own drags.
    // A failing ASSERT leaves this helper but not the test that called it.
    void openSliders() {
        panel->dimButtons(DIM::BET);
        panel->openBet();
        ASSERT_EQ(reportsAfter(800ms), Ids{Id::betOpen});
        platform.audio().forgetPlays();
    }

    // A hold of 2750 ms is long enough for autoplay, where 1800 ms is not. The one spin reported
    // here is taken out of the reports, so the caller starts with none.
    void startAutoPlay() {
        platform.hold(SPIN, 2750ms);
        ASSERT_EQ(reportsAfter(1s), Ids{Id::spin});
        ASSERT_TRUE(panel->isAutoPlay());
    }

    /// As the shop does it: stored first, announced afterwards.
    static void buy(PurchaseMessage::Id announcement, Credits credits) {
        meters().addToCredits(credits);
        PurchaseMessage::dispatchMessage(announcement, credits);
    }

    const OptionSettings options;
    const TitleRules rules = installedRules();
    ReelHandlerMath reels{*rules.symbols, *rules.reelLogic, page, res, options};
    Animator animator{*rules.symbols, reels, page, res, options};
    // Declared last and filled by the constructor's body, when the reels and the animator exist;
    // it is also the first member to be destroyed, before what it was built on.
    std::optional<GameUi> panel;
};

// Presses.

TEST_F(GameUiTest, TheSituationDecidesWhichPressesCount) {
    // The expected reports follow the order of the presses below: six controls, the back key, then
    // the reels. Both bet controls report the same id, hence the pairs.
    const std::vector<std::pair<DIM, Ids>> cases{
        {DIM::NOTHING,
         {Id::exit, Id::credits, Id::bet, Id::bet, Id::collect, Id::spin, Id::exit, Id::bgSpin}},
        {DIM::BET, {Id::bet, Id::bet, Id::collect, Id::spin, Id::bet, Id::bgSpin}},
        {DIM::SPIN, {Id::bet, Id::bet, Id::collect, Id::spin, Id::bgSpin}},
        {DIM::ALL, {Id::bgSpin}},
    };
    for (const auto& [situation, expected] : cases) {
        panel->dimButtons(situation);
        for (const Vec2 control : {EXIT, CREDITS, BET, TOTAL_BET, WIN, SPIN}) {
            platform.tap(control);
        }
        // Back repeats what the situation offers: exit when nothing is dimmed, bet in the bet
        // situation, and no report in the other two.
        platform.pressBack();
        platform.tap(REELS);
        EXPECT_EQ(reportsAfter(200ms), expected) << "in situation " << static_cast<int>(situation);
    }
    // No situation has the value 6. The refused call must leave the one set by the last round of
    // the loop.
    EXPECT_THROW(panel->dimButtons(static_cast<DIM>(6)), std::invalid_argument);
    EXPECT_EQ(panel->situation(), DIM::ALL);
}

TEST_F(GameUiTest, AButtonThatIsDimmedWhileHeldComesUpDimmed) {
    const Node& exit = *platform.findPicture(res.ui.buttonGears)->parent();
    platform.press(EXIT);
    EXPECT_FLOAT_EQ(exit.alpha(), 0.8F);
    // Dimming comes between press and release: the held button was at 0.8, and the release must
    // neither report exit nor bring back the undimmed look, but end at 0.4.
    panel->dimButtons(DIM::SPIN);
    platform.release(EXIT);
    EXPECT_EQ(reportsAfter(200ms), Ids{});
    EXPECT_FLOAT_EQ(exit.alpha(), 0.4F);
}

TEST_F(GameUiTest, DimmedControlsLeaveTheRailOfTheBarUnbroken) {
    panel->dimButtons(DIM::SPIN);
    platform.advance(300ms);
    const Snapshot frame = platform.render();
    constexpr int RAIL_Y = 521;
    // The total bet stays lit in the spin situation, so the rail above it is the measure for the
    // rail above the two dimmed controls.
    const Color lit = frame.at(static_cast<int>(TOTAL_BET.x), RAIL_Y);
    // Blending rounds, so a channel may differ by one.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    for (const Vec2 dimmed : {EXIT, BET}) {
        const Color seen = frame.at(static_cast<int>(dimmed.x), RAIL_Y);
        EXPECT_TRUE(near(seen.red, lit.red) && near(seen.green, lit.green) && near(seen.blue, lit.blue))
            << "above the control at x " << dimmed.x;
    }
}

TEST_F(GameUiTest, TapsAndSpinsInQuickSuccessionCountOnce) {
    // The second round follows 30 ms after the first, too soon to count again. A spin by button
    // and one by tapping the reels are told apart, so one report of each remains.
    for (int twice = 0; twice < 2; ++twice) {
        platform.tap(REELS);
        panel->forceSpinButton();
        platform.advance(30ms);
    }
    EXPECT_EQ(reportsAfter(200ms), (Ids{Id::spin, Id::bgSpin}));
}

TEST_F(GameUiTest, TheSelectorTakesPressesOnlyWhileItIsOut) {
    panel->showSelector();
    ASSERT_EQ(reportsAfter(400ms), Ids{Id::selectorOpen});
    // Both places are read while the selector is out, so that the same spots can be tapped again
    // after a button or the whole selector has gone.
    const Vec2 collect = platform.findPicture(res.ui.buttonCollect)->stageBounds().centre();
    const Vec2 doubleUp = platform.findPicture(res.ui.buttonDoubleUp)->stageBounds().centre();
    platform.tap(doubleUp);
    // The second tap on the same spot must go unheard, which leaves one doubleUp in the reports
    // although it was tapped twice.
    panel->setDoubleUpButtonVisibility(false);
    platform.tap(doubleUp);
    platform.tap(collect);
    panel->hideSelector();
    EXPECT_EQ(reportsAfter(400ms), (Ids{Id::doubleUp, Id::collect, Id::selectorClose}));
    platform.tap(collect);
    EXPECT_EQ(reportsAfter(200ms), Ids{});
}

TEST_F(GameUiTest, TheBadgeFollowsTheRankAndOpensTheLeaderboardWhenIdle) {
    EXPECT_TRUE(platform.showsText("loading"));
    dispatch(LeaderboardUpdate{"offline"});
    EXPECT_TRUE(platform.showsText("offline"));
    // The user id is stored before init, and the badge is tapped only after both.
    SettingsStore::getInstance().setValue(SettingsStore::LEADERBOARD_USER_ID, std::string(40, '7'));
    Leaderboard::init();
    // The badge is tapped once in each situation, and the two taps together open a single address.
    for (const DIM situation : {DIM::SPIN, DIM::NOTHING}) {
        panel->dimButtons(situation);
        platform.tap(RANK_BADGE);
    }
    EXPECT_EQ(platform.device().openedUrls.size(), 1U);
}

// The bet.

TEST_F(GameUiTest, DraggingThroughAllLinesSoundsEveryFifthAndSetsTheBet) {
    openSliders();
    // The pull goes down to y 540. At 76 units for five lines a single line is reached near y 507,
    // so the drag runs past the end and must stop at one line.
    platform.drag(LINES_KNOB, {25, 540}, 1s);
    const auto& tones = res.audioPathGameUi.winlines;
    EXPECT_THAT(platform.audio().playedNames(),
                ElementsAre(tones[4], tones[3], tones[2], tones[1], tones[0]));
    platform.drag(LINE_BET_KNOB, {775, 500});
    EXPECT_EQ(platform.audio().timesPlayed("linebet"), 2);
    // One line at four credits makes 4. The line bet got there with two sounds, so it moves in
    // steps of its bets and not credit by credit.
    EXPECT_EQ(panel->totalBet(), Credits{4});

    panel->closeBet();
    platform.advance(800ms);
    // The last message is the betClosed, which carries the final bet. It has to be looked at
    // before reports() empties the list.
    EXPECT_EQ(heard.back().bet.winline, 1);
    EXPECT_EQ(heard.back().bet.linebet, Credits{4});
    EXPECT_EQ(reports(), (Ids{Id::betChanged, Id::betChanged, Id::betClosed}));
}

TEST_F(GameUiTest, TwoFingersDragBothSlidersAndOneThatSlipsOffLetsGo) {
    openSliders();
    platform.press(LINES_KNOB, 1);
    platform.press(LINE_BET_KNOB, 2);
    platform.moveTo({25, 218}, 1);
    platform.moveTo({775, 478}, 2);
    // The two fingers are told apart by their numbers: the first sets 20 lines, the second a line
    // bet of 10, together 200.
    EXPECT_EQ(panel->totalBet(), Credits{20 * 10});
    // At x 300 the finger is off the slider and loses the knob. Coming back at y 260, where fewer
    // lines would be set, does not pick it up again, so 20 stays.
    platform.moveTo({300, 260}, 1);
    platform.moveTo({25, 260}, 1);
    EXPECT_EQ(panel->currentWinline(), 20);
}

TEST_F(GameUiTest, SlidersDoNotMoveWhileTheySlide) {
    panel->openBet();
    // The sliders are still on their way at 600 ms, so the drag must leave the opening 25 lines.
    platform.advance(600ms);
    platform.drag(LINES_KNOB, {25, 200}, 100ms);
    EXPECT_EQ(panel->currentWinline(), 25);
}

TEST_F(GameUiTest, LinesAreMarkedAndAScatterIsNot) {
    for (const int line : {3, 7, -1}) {
        panel->showWinlineNumber(line);
    }
    const auto count = [] { return nodesInSight().size(); };
    const std::size_t marked = count();
    panel->clearWinlines();
    EXPECT_EQ(marked - count(), 2U);
}

TEST_F(GameUiTest, AnUncollectedWinCountsTowardsTheBet) {
    // The bet is 25 lines at 4 credits, 100 in all. With the uncollected win of 10, a balance of
    // 90 just covers it and 89 falls one credit short.
    for (const auto& [credits, answer] : {std::pair{90, Id::okCredits}, {89, Id::noCredits}}) {
        buildWith(Credits{credits});
        panel->setSliders({25, Credits{4}});
        panel->addCredits(Credits{10});
        panel->checkCredits();
        EXPECT_EQ(reports(), (Ids{Id::betChanged, answer}));
    }
}

// Autoplay.

TEST_F(GameUiTest, HowLongSpinIsHeldDecidesBetweenASpinNothingAndAutoPlay) {
    // Three lengths, three results: 1000 ms is a spin, 1800 ms is too long for a spin and too
    // short for autoplay, and the 2750 ms of startAutoPlay() start it. The 3 s of waiting show
    // that nothing comes late.
    platform.hold(SPIN, 1000ms);
    EXPECT_EQ(reportsAfter(3s), Ids{Id::spin});
    platform.hold(SPIN, 1800ms);
    EXPECT_EQ(reportsAfter(3s), Ids{});
    EXPECT_FALSE(platform.showsPicture(res.ui.autoplayPrompt));

    startAutoPlay();
    // One vibration over all three holds, so only the start of autoplay is felt.
    EXPECT_EQ(platform.device().vibrations, 1);
    EXPECT_TRUE(panel->triggerAutoPlay());
    // The spin is reported within the call, without any time passing.
    EXPECT_EQ(reports(), Ids{Id::spin});
}

TEST_F(GameUiTest, SlidingOffSpinUnderThePromptDoesNotCostTheNextPress) {
    platform.press(SPIN);
    platform.advance(1800ms);
    // The finger comes up over the reels and not over the button. The panel must not take the next
    // tap for the rest of that hold.
    platform.release(REELS);
    platform.tap(SPIN);
    EXPECT_EQ(reportsAfter(3s), Ids{Id::spin});
}

TEST_F(GameUiTest, EachWayOfStoppingAutoPlayStopsIt) {
    // Only the tap on spin reports something of its own; the other ways end autoplay silently.
    // Each round starts it afresh on the same panel.
    const std::vector<std::pair<std::function<void()>, Ids>> ways{
        {[this] { platform.tap(AUTOPLAY_BADGE); }, {}},
        {[this] { platform.tap(SPIN); }, {Id::spin}},
        {[this] { platform.tap(RANK_BADGE); }, {}},
        {[] { buy(PurchaseMessage::Id::latePurchase, Credits{5200}); }, {}},
    };
    for (const auto& [stop, expected] : ways) {
        startAutoPlay();
        stop();
        EXPECT_EQ(reportsAfter(250ms), expected);
        // Asking for the next automatic spin is the proof: it is refused once autoplay has ended.
        EXPECT_FALSE(panel->triggerAutoPlay());
        EXPECT_FALSE(platform.showsPicture(res.ui.autoplayPrompt));
    }
}

// Credits.

TEST_F(GameUiTest, ABetPaidOutOfAWinInFlightIsNeverStoredAsADebt) {
    buildWith(Credits{10});
    // The win of 100 is stored when it is collected, 10 + 100, and the bet of 25 is taken from
    // that, leaving 85. The meter has not received the win yet and shows 10 - 25 = -15 for a
    // while.
    panel->addCredits(Credits{100});
    panel->collectWin();
    panel->deductCredits();
    EXPECT_TRUE(platform.showsText("-15"));
    EXPECT_EQ(stored(), Credits{85});

    EXPECT_EQ(reportsAfter(1000ms), Ids{});
    EXPECT_TRUE(platform.showsText("85"));
    EXPECT_EQ(platform.audio().timesPlayed("cashout"), 1);
    // The report comes after the meter is full, so a listener that waits for winCollected finds 85
    // already shown.
    EXPECT_EQ(reportsAfter(200ms), Ids{Id::winCollected});
    EXPECT_EQ(stored(), Credits{85});
}

TEST_F(GameUiTest, AWinThatGrowsInFlightOrIsCollectedTwiceCountsOnce) {
    panel->addCredits(Credits{100});
    panel->collectWin();
    platform.advance(500ms);
    // 20 credits join while the first 100 are on their way, and 3 more even after the second
    // collect. All end in the balance, 1000 + 100 + 20 + 3 = 1123, and none is left as a win.
    panel->addCredits(Credits{20});
    panel->collectWin();
    panel->addCredits(Credits{3});
    platform.advance(2s);
    EXPECT_EQ(stored(), Credits{1123});
    EXPECT_EQ(panel->shownCredits(), Credits{1123});
    EXPECT_EQ(panel->getWinCredits(), Credits{0});
}

TEST_F(GameUiTest, ClosingThePanelLosesNothingThatWasGranted) {
    // An action before closing, and what it grants on top of 1000. An uncollected win of 7 is
    // given up, and so counts for nothing in the first and last case; half of it is 4, the larger
    // half. The animated 14 replaces the 7 and is not added to it.
    const std::vector<std::pair<std::function<void()>, std::int64_t>> cases{
        {[] {}, 0},
        {[this] { panel->collectWin(); }, 7},
        {[this] { panel->takeHalf(); }, 4},
        {[this] { panel->setCreditsAnimated(Credits{14}), panel->collectWin(); }, 14},
        {[] { buy(PurchaseMessage::Id::purchaseValid, Credits{5200}); }, 5200},
    };
    for (const auto& [act, granted] : cases) {
        buildWith(Credits{1000});
        panel->addCredits(Credits{7});
        act();
        // 100 ms is far too short for a count-up, so the panel is saved and replaced in the middle
        // of one.
        platform.advance(100ms);
        panel->saveCreditsToDisk();
        build();
        // Neither the old panel's count-up nor the new panel may report anything later.
        EXPECT_EQ(reportsAfter(4s), Ids{});
        EXPECT_EQ(stored(), Credits{1000 + granted});
        EXPECT_EQ(panel->shownCredits(), Credits{1000 + granted});
    }
}

TEST_F(GameUiTest, TakingHalfGivesThePlayerTheLargerHalf) {
    // Half of 3 is rounded up: 2 go to the player and 1 stays as the win. The win falls at once,
    // the shown balance only when the credits arrive.
    panel->addCredits(Credits{3});
    panel->takeHalf();
    EXPECT_EQ(panel->getWinCredits(), Credits{1});
    EXPECT_EQ(panel->shownCredits(), Credits{1000});
    EXPECT_EQ(reportsAfter(1000ms), Ids{Id::takeHalf});
    EXPECT_EQ(panel->shownCredits(), Credits{1002});

    // A single credit cannot be divided. Both calls leave it as it is but still report takeHalf at
    // once, so whoever waits for the answer gets one.
    panel->takeHalf();
    EXPECT_EQ(panel->takeHalfFg({}), std::nullopt);
    EXPECT_EQ(reports(), (Ids{Id::takeHalf, Id::takeHalf}));
    EXPECT_EQ(panel->getWinCredits(), Credits{1});
}

TEST_F(GameUiTest, FeatureWinsGoToTheCallerAndNotToTheBalance) {
    panel->addCredits(Credits{7});
    // Of 7 credits the caller gets 4 and then the remaining 3, while the stored balance stays at
    // 1000. An empty sound path plays nothing, which leaves one sound for the two calls.
    EXPECT_EQ(panel->takeHalfFg(res.audioPathGameUi.cashOut), Credits{4});
    EXPECT_EQ(reportsAfter(800ms), Ids{Id::takeHalf});
    EXPECT_EQ(panel->takeWinFeatureGame({}), Credits{3});
    EXPECT_EQ(reportsAfter(800ms), Ids{Id::takeFeatureWinComplete});
    EXPECT_EQ(panel->getWinCredits(), Credits{0});
    EXPECT_EQ(platform.audio().plays().size(), 1U);
    EXPECT_EQ(stored(), Credits{1000});

    // addGameCredits() raises only what is shown. The caller has to store the amount as well, and
    // if the panel did so too this would be 1014.
    meters().addToCredits(Credits{7});
    panel->addGameCredits(Credits{7});
    EXPECT_EQ(stored(), Credits{1007});
    EXPECT_EQ(panel->shownCredits(), Credits{1007});
}

TEST_F(GameUiTest, TakingNoWinIsAnsweredToo) {
    panel->collectWin();
    EXPECT_EQ(panel->takeWinFeatureGame(res.audioPathGameUi.cashOut), Credits{0});
    // The answers come on the next step of time and not from within the calls, so a caller can
    // finish before it hears them.
    EXPECT_EQ(reports(), Ids{});
    EXPECT_EQ(reportsAfter(1ms), (Ids{Id::winCollected, Id::takeFeatureWinComplete}));
    EXPECT_TRUE(platform.audio().plays().empty());
}

TEST_F(GameUiTest, CountUpsBetsAndVouchersThatOverlapAllReachTheMeter) {
    buy(PurchaseMessage::Id::purchaseValid, Credits{5200});
    platform.advance(1500ms);
    // After 1500 ms half of the 5200 has been counted, 1000 + 2600. The tolerance allows for where
    // the frame falls.
    EXPECT_NEAR(static_cast<double>(panel->shownCredits().count()), 3600, 40);
    // A bet, a second purchase and a voucher all arrive during the first count-up. Each must
    // change the goal without losing the others: 1000 + 5200 - 25 + 17500 + 300 = 23975.
    panel->deductCredits();
    buy(PurchaseMessage::Id::purchaseValid, Credits{17'500});
    Vouchers::bookVoucher({.credits = Credits{300}, .collectBonus = Credits{0}});
    dispatch(VoucherRedeemed{"CODE", Credits{300}, Credits{0}});
    platform.advance(3s);
    EXPECT_EQ(stored(), Credits{1000 + 5200 - 25 + 17'500 + 300});
    EXPECT_EQ(panel->shownCredits(), stored());
}

TEST_F(GameUiTest, APanelBuiltDuringAMysteryRevealCountsThePurchaseOnce) {
    Purchase& shop = Purchase::getInstance();
    shop.startPurchase();
    // The purchase is stored while no new panel has been built yet; the panel built next must hold
    // it back from the meter until the reveal is over.
    shop.transactionCallback({.state = StoreTransaction::State::purchased,
                              .productIdentifier = "com.orvalt.vok.quenzy.purchase.mystery",
                              .receipt = R"({"orderId": "1"})"});
    build();
    ASSERT_GT(stored(), Credits{1000});
    EXPECT_EQ(panel->shownCredits(), Credits{1000});
    platform.advance(30s);
    // Equality catches both errors, a purchase that never reaches the meter and one that is added
    // twice.
    EXPECT_EQ(panel->shownCredits(), stored());
}

}  // namespace
}  // namespace quenzy::test
