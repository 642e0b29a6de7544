/*
 * Plays one title on the headless back end with forced reel stops, and compares what the player
 * sees with what the database holds. Three helpers give spins of known worth, and the wins that
 * the tests expect are those factors times the stake, which starts at 10 credits. Stops are forced
 * ahead of the press that uses them, and simulated time moves on through playUntil and advance, so
 * that a test can halt at an exact moment of a win. Other helpers read the lit lines and beams, or
 * time their presentation.
 */
#include <gmock/gmock.h>

#include "Platform/Time/Timeline.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"
#include "Support/Headless/Sight.hpp"
#include "Support/Playtest/Playtest.hpp"

namespace quenzy::test {
namespace {

using enum State;
using testing::ElementsAre;
using testing::IsEmpty;

/// Plums on line 3 pay 8 times the stake, and melons on line 2 pay 20 times.
Stops plumsAndMelons() {
    return {16, 1, 15};
}

// All five lines pay 8 times the stake, 40 times in all: 400 at a stake of 10, 280 at a stake of
// 7.
Stops nineLemons() {
    return {11, 21, 10};
}

// Pays 200 times the stake: 2000 at 10, and 200'000 at the largest stake of 1000.
Stops threeStars() {
    return {1, 1, 1};
}

// The answer rises by line number whatever the order of lighting, so a test of that order has to
// look at the sounds.
std::vector<int> litLines(Playtest& game) {
    std::vector<int> lines;
    for (int line = 1; line <= 5; ++line) {
        if (game.platform().showsPicture("Bravlet_Media_GFX_wsym" + std::to_string(line - 1) + ".png")) {
            lines.push_back(line);
        }
    }
    return lines;
}

/// The lit beams of the three lines that run along a row, top first.
std::vector<Rect> litRowBeams() {
    std::vector<Rect> beams;
    for (const std::shared_ptr<Node>& node : nodesInSight()) {
        if (pictureOf(*node) == "Bravlet_Media_GFX_winline1.png") {
            beams.push_back(node->stageBounds());
        }
    }
    // The beams share one picture, so height on the stage is what tells the rows apart.
    std::ranges::sort(beams, {}, &Rect::y);
    return beams;
}

void pressMaxBet(Playtest& game) {
    game.platform().tapPicture(game.res().ui.buttonMaxBet);
}

/// From the stop of the reels to the choice.
Millis timePresentation(Playtest& game, bool hurry) {
    game.spin(nineLemons());
    game.playUntil(WINLINE_ACTIVE);
    if (hurry) {
        game.pressSpin();
    }
    // The press before this takes no simulated time, so hurried and unhurried runs are measured
    // from the same moment.
    const Millis start = Timeline::now();
    game.playUntil(SHOW_CHOICES);
    return Timeline::now() - start;
}

TEST(Bravlet, ALossCostsOneStakeForAllFiveLines) {
    Playtest game("bravlet");
    game.spin(game.losingStops());
    // Both presses come before any time has passed since SPIN, and must leave the stake of the
    // running game at 10.
    game.pressBet();
    pressMaxBet(game);
    game.playUntil(INIT);
    EXPECT_EQ(game.title().gameUi().totalBet(), Credits{10});
    EXPECT_EQ(game.shownCredits(), Credits{9990});
    EXPECT_EQ(game.storedCredits(), Credits{9990});
    EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 1);
    EXPECT_EQ(game.meter(MeterStore::METER_TOTAL_BET), 10);
}

TEST(Bravlet, LinesLightUpSmallestFirstAndStayLitUntilCollected) {
    Playtest game("bravlet");
    // Taken once the title is built; the same count at the end shows that presenting and
    // collecting a win loads no picture.
    const int loads = game.platform().pictureLoads();
    game.spin(plumsAndMelons());
    game.playUntil(WINLINE_ACTIVE);
    // Drops the sounds of the spin, so that the list below holds those of the two lines alone.
    game.platform().audio().forgetPlays();
    game.advance(650ms);
    EXPECT_THAT(litLines(game), ElementsAre(3));
    EXPECT_EQ(game.shownWin(), Credits{0});
    game.advance(250ms);
    EXPECT_EQ(game.shownWin(), Credits{80});
    game.advance(150ms);
    EXPECT_EQ(game.state(), SHOW_CHOICES);
    EXPECT_THAT(litLines(game), ElementsAre(2, 3));
    EXPECT_THAT(game.platform().audio().playedNames(),
                ElementsAre("Bravlet_Media_Audio_win3.mp3", "Bravlet_Media_Audio_win2.mp3"));

    game.pressCollect();
    game.advance(Playtest::COLLECT_TIME);
    EXPECT_THAT(litLines(game), IsEmpty());
    // 10'000 - 10 for the stake + 80 + 200 for the lines.
    EXPECT_EQ(game.shownCredits(), Credits{10'270});
    EXPECT_EQ(game.storedCredits(), Credits{10'270});
    EXPECT_EQ(game.totalWin(), Credits{280});
    EXPECT_EQ(game.platform().pictureLoads(), loads);
}

TEST(Bravlet, ABeamWeighsWhatItsLinePaysAndKeepsToTheMiddleOfItsLamps) {
    Playtest game("bravlet");
    game.spin(plumsAndMelons());
    game.playUntil(SHOW_CHOICES);
    const std::vector<Rect> beams = litRowBeams();
    ASSERT_EQ(beams.size(), 2U);
    EXPECT_GT(beams[0].height, beams[1].height) << "melons on line 2 pay more than plums on line 3";
    const float lampMiddles[] = {177 + 26, 394 + 26};
    for (std::size_t beam = 0; beam < beams.size(); ++beam) {
        EXPECT_NEAR(beams[beam].centre().y, lampMiddles[beam], 2);
    }
    // The first win has to be off the screen before the next spin, or its beams could be counted
    // again. The vector above keeps copies of their bounds for the comparison below.
    game.pressCollect();
    game.playUntil(INIT);
    game.advance(Playtest::COLLECT_TIME);

    game.spin(threeStars());
    game.playUntil(SHOW_CHOICES);
    const std::vector<Rect> top = litRowBeams();
    ASSERT_EQ(top.size(), 1U);
    EXPECT_GT(top[0].height, beams[0].height);
    EXPECT_FLOAT_EQ(top[0].x, 95) << "the biggest win's beam lies on its corner";
    EXPECT_FLOAT_EQ(top[0].y, 294);
}

TEST(Bravlet, SpinHurriesOnePresentationAndNotTheNext) {
    Playtest game("bravlet", {.options = {.sound = false}});
    // Five lines light up, so the times are 500 + 375 = 875 ms hurried and 500 + 1250 = 1750 ms
    // otherwise. The tolerance of 60 ms cannot confuse the two.
    EXPECT_NEAR(timePresentation(game, true).count(), 500 + 5 * 75, 60);
    EXPECT_NEAR(timePresentation(game, false).count(), 500 + 5 * 250, 60);
    EXPECT_EQ(game.state(), SHOW_CHOICES);
    // The second spin started with the first 400 uncollected; they must not add up to 800 here.
    EXPECT_EQ(game.shownWin(), Credits{400});
    EXPECT_EQ(game.platform().audio().timesPlayed("Bravlet"), 0);
}

TEST(Bravlet, ThePaytableFollowsTheStakeAndMarksWhatHasWon) {
    Playtest game("bravlet");
    game.pressBet();
    game.spin(plumsAndMelons());
    game.playUntil(SHOW_CHOICES);
    // One press of BET has raised the stake from 10 to 15, and the two lines pay 8 + 20 times
    // that.
    EXPECT_EQ(game.shownWin(), Credits{28 * 15});
    game.turnPage();
    // The factor of 200 that three stars pay, at the stake of 15.
    EXPECT_TRUE(game.platform().showsText("3000"));
    EXPECT_TRUE(game.platform().showsPicture("Bravlet_Media_GFX_winframe1.png"));
    EXPECT_TRUE(game.platform().showsPicture("Bravlet_Media_GFX_winframe2.png"));
}

TEST(Bravlet, OnlyAWinAboveTheLimitIsCollectedUnasked) {
    Playtest game("bravlet");
    pressMaxBet(game);
    game.spin(threeStars());
    game.playUntil(INIT);
    // 10'000 - 1000 + 200'000, booked without a press of COLLECT.
    EXPECT_EQ(game.storedCredits(), Credits{209'000});
    EXPECT_EQ(game.totalWin(), Credits{200'000});

    // BET has to come round from the largest stake to reach 500. The loop ends only if 500 is
    // among the steps.
    while (game.title().gameUi().totalBet() != Credits{500}) {
        game.pressBet();
    }
    game.spin(threeStars());
    // A win of exactly 100'000 still waits for the player's choice.
    game.playUntil(SHOW_CHOICES);
    EXPECT_EQ(game.shownWin(), Credits{100'000});
}

TEST(Bravlet, TheGambleDoublesHalvesAndLoses) {
    Playtest game("bravlet");
    game.spin(nineLemons());
    game.pressDoubleUp();
    game.gamble(true);
    EXPECT_THAT(litLines(game), IsEmpty());
    // The 400 have become 800. Half is kept, and the other 400 are lost in the next gamble, which
    // leaves 9990 + 400.
    game.pressTakeHalf();
    game.gamble(false);
    game.playUntil(INIT);
    EXPECT_EQ(game.shownWin(), Credits{0});
    EXPECT_EQ(game.shownCredits(), Credits{10'390});
    EXPECT_EQ(game.storedCredits(), Credits{10'390});
}

TEST(Bravlet, AWinOnItsWayPaysForTheNextSpinAndKeepsApartFromItsWin) {
    // The credits pay for one spin, so the second can be paid only out of the win of the first.
    Playtest game("bravlet", {.credits = 10, .options = {.touch2spin = true, .turbo = true}});
    game.spin(nineLemons());
    game.playUntil(SHOW_CHOICES);
    game.draws().stops(threeStars());
    game.platform().tap({400, 300});
    // No time has passed since the tap, and the store already has 0 + 400 - 10, although the win
    // is still on its way to the meter.
    EXPECT_EQ(game.storedCredits(), Credits{390});
    game.playUntil(WINLINE_ACTIVE);
    game.pressSpin();
    game.playUntil(SHOW_CHOICES);
    game.advance(Playtest::COLLECT_TIME);
    EXPECT_EQ(game.shownCredits(), Credits{390});
    EXPECT_EQ(game.shownWin(), Credits{2000});
}

TEST(Bravlet, AutoPlayCollectsAndGoesOnUntilTheCreditsRunOut) {
    for (const bool turbo : {false, true}) {
        Playtest game("bravlet", {.credits = 10, .options = {.turbo = turbo}});
        // The win turns the empty balance into 80 credits, enough for the eight losses queued
        // next: nine games in all. The stops are queued up front because autoplay runs through
        // without a pause for the test.
        game.draws().stops(game.stopsWinning(Credits{80}));
        const Stops loss = game.losingStops();
        for (int spin = 0; spin < 8; ++spin) {
            game.draws().stops(loss);
        }
        game.holdSpin();
        game.playUntil(PURCHASE);
        EXPECT_TRUE(Purchase::getInstance().isPurchaseVisible());
        EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 9);
        EXPECT_EQ(game.totalWin(), Credits{80});
        EXPECT_EQ(game.storedCredits(), Credits{0});
    }
}

TEST(Bravlet, TooFewCreditsLowerTheStakeAndTheNextSpinIsPricedAtIt) {
    Playtest game("bravlet", {.credits = 7});
    // This press only lowers the stake from 10 to 7. The forced stops stay queued for the next
    // press, which therefore forces none of its own.
    game.spin(nineLemons());
    EXPECT_EQ(game.state(), INIT);
    game.pressSpin();
    game.playUntil(SHOW_CHOICES);
    EXPECT_EQ(game.storedCredits(), Credits{0});
    EXPECT_EQ(game.shownWin(), Credits{5 * 8 * 7});
}

TEST(Bravlet, ClosingTheTitleCallsOffWhateverIsPending) {
    for (const State moment : {WINLINE_ACTIVE, HIDE_WINLINE}) {
        Playtest game("bravlet");
        game.draws().stops(nineLemons());
        game.holdSpin();
        game.playUntil(moment);
        // Goes straight to the director, without the quit dialog. Ten seconds later the stake is
        // gone, the win of 400 is not booked, and no picture is left.
        game.director().destroyMachine();
        game.advance(10s);
        EXPECT_EQ(game.storedCredits(), Credits{9990});
        EXPECT_THAT(game.platform().pictures(), IsEmpty());
    }
}

TEST(Bravlet, ClosingTheWindowCollectsTheLinesLitAndStillToLight) {
    struct Moment {
        const char* name;
        State state;
        Millis later;
    };
    for (const Moment& moment : {Moment{"as the first line lights", WINLINE_ACTIVE, 0ms},
                                 Moment{"as the second line lights", WINLINE_ACTIVE, 900ms},
                                 Moment{"while autoplay looks at the lines", HIDE_WINLINE, 0ms}}) {
        Playtest game("bravlet");
        game.draws().stops(plumsAndMelons());
        game.holdSpin();
        game.playUntil(moment.state);
        game.advance(moment.later);
        // Guards the moment itself: had the title moved on, the checks below would pass without
        // testing what they name.
        ASSERT_EQ(game.state(), moment.state) << moment.name;
        game.platform().close();
        // The whole 280 are due even when the window closes with one line lit.
        EXPECT_EQ(game.storedCredits(), Credits{9990 + 280}) << moment.name;
        EXPECT_EQ(game.totalWin(), Credits{280}) << moment.name;
    }
}

TEST(Bravlet, QuittingDuringACollectKeepsTheWin) {
    Playtest game("bravlet");
    game.spin(nineLemons());
    game.pressCollect();
    // Comes before COLLECT_TIME has passed, so the win is still moving. The reopened title must
    // start from 9990 + 400.
    game.quit();
    game.open();
    EXPECT_EQ(game.shownCredits(), Credits{10'390});
}

}  // namespace
}  // namespace quenzy::test
