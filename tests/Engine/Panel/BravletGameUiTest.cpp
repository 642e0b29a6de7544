/*
 * Checks one title's bet panel by itself, without a running game: how the stake climbs and falls
 * back, how the credit check answers, when a collect is stored and which taps are reported. A test
 * sets the balance, builds the panel on it and reads the reports that its calls leave behind.
 */
#include "Engine/Panel/PanelFixture.hpp"
#include "Titles/Bravlet/BravletGameUi.hpp"
#include "Titles/Bravlet/Data/SymbolsBravlet.hpp"

namespace quenzy::test {
namespace {

class BravletGameUiTest : public PanelFixture {
protected:
    BravletGameUiTest() { buildWith(Credits{1000}); }

    void buildWith(Credits credits) {
        // The balance has to be set before the panel is built on it; emplace then discards the
        // previous panel.
        meters().setCredits(credits);
        panel.emplace(res, page, SymbolsBravlet().geometry, Credits{1000});
    }

    std::optional<BravletGameUi> panel;
};

TEST_F(BravletGameUiTest, TheStakeClimbsItsLadderAndStartsOver) {
    EXPECT_EQ(panel->setMaxBet(), Credits{1000});
    for (const std::int64_t rung :
         {1, 2, 3, 4, 5, 10, 15, 20, 25, 35, 50, 100, 150, 200, 250, 500, 1000, 1}) {
        EXPECT_EQ(panel->incBet(), Credits{rung});
        EXPECT_EQ(panel->totalBet(), Credits{rung});
    }
}

TEST_F(BravletGameUiTest, AStakeThatCannotBePaidDropsToTheBalanceAndClimbsOnFromThere) {
    // 37 is no rung, so the next step is 50; an empty balance still leaves the lowest stake of 1.
    for (const auto& [credits, lowered, next] : {std::tuple{37, 37, 50}, {7, 7, 10}, {1, 1, 2}, {0, 1, 2}}) {
        buildWith(Credits{credits});
        panel->setMaxBet();
        EXPECT_EQ(panel->adjustBet(), Credits{lowered});
        EXPECT_EQ(panel->incBet(), Credits{next});
    }
}

TEST_F(BravletGameUiTest, TheCreditCheckTellsTooLittleFromNothing) {
    // 9 credits are too few for the stake but not nothing, and a win of 10 makes up for an empty
    // balance.
    for (const auto& [credits, win, answer] :
         {std::tuple{0, 0, Id::zeroCredits}, {0, 10, Id::okCredits}, {9, 0, Id::noCredits}}) {
        buildWith(Credits{credits});
        panel->addCredits(Credits{win});
        panel->checkCredits();
        EXPECT_EQ(reports(), Ids{answer});
    }
}

TEST_F(BravletGameUiTest, ACollectIsStoredAtOnceAndNotReported) {
    panel->addCredits(Credits{50});
    panel->collectWin();
    EXPECT_EQ(stored(), Credits{1050});
    EXPECT_EQ(reportsAfter(2s), Ids{});
    EXPECT_EQ(panel->shownCredits(), Credits{1050});
}

TEST_F(BravletGameUiTest, EveryPressAndTapCountsButForcedSpinsKeepTheirDistance) {
    panel->dimButtons(DIM::ALL);
    for (const Vec2 control : {SPIN, SPIN, REELS, REELS, BET, TOTAL_BET, EXIT, CREDITS}) {
        platform.tap(control);
    }
    EXPECT_EQ(reports(), (Ids{Id::spin, Id::spin, Id::bgSpin, Id::bgSpin, Id::maxBet, Id::bet}));
    EXPECT_EQ(platform.audio().timesPlayed("buttonClick"), 2);

    // Calls 200ms apart: the first counts, the second is swallowed, and the third, 400ms after the
    // first, counts again.
    for (const Ids& expected : {Ids{Id::spin}, Ids{}, Ids{Id::spin}}) {
        panel->forceSpinButton();
        EXPECT_EQ(reportsAfter(200ms), expected);
    }
}

}  // namespace
}  // namespace quenzy::test
