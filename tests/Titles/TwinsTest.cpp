#include <gmock/gmock.h>

#include "Platform/Time/Timeline.hpp"
#include "Support/Playtest/Playtest.hpp"

namespace quenzy::test {
namespace {

using enum State;

/// What sets one twin apart from the other, as a player meets it.
struct Twin {
    std::string key;
    State showing;
    /// From the start of the show to its end, for a multiplier of 3.
    Millis showTime;
    Millis halfDelay;
    /// What plays when one half of the pair alone was in the biggest win; empty for nothing.
    std::string halfSound;
    std::string firstStep;
};

void PrintTo(const Twin& twin, std::ostream* out) {
    *out << twin.key;
}

const State SHOWING = titleState(1);

class TwinTest : public testing::TestWithParam<Twin> {
protected:
    Playtest game{GetParam().key};
    Headless& screen = game.platform();

    /// A win that holds both halves of the pair. Answers the win.
    Credits spinIntoBonus(int multiplierPlace = 1) {
        const Stops stops = game.findStops(
            [](const GameResult& result) { return result.bonusTrigger && result.totalWin() > 0; });
        game.draws().bonus(multiplierPlace);
        game.spin(stops);
        game.playUntil(SHOW_BONUS);
        return game.shownWin();
    }

    Stops oneHalf(SpecialAnimation half) const {
        return game.findStops([half](const GameResult& result) {
            return result.aniMatrix && result.aniMatrix->specialAnimation == half;
        });
    }
};

TEST_P(TwinTest, ShowsTheWinAndThenMultipliesItWithoutOfferingItFirst) {
    const Credits win = spinIntoBonus();
    EXPECT_GT(win, 0);
    EXPECT_EQ(game.state(), SHOWING) << "the show asks for its multiplier before it starts";
    EXPECT_EQ(game.totalWin(), 0) << "the win is not booked before it is multiplied";
    const Millis start = Timeline::now();
    game.playUntil(SHOW_CHOICES);
    EXPECT_EQ(Timeline::now() - start, GetParam().showTime);
    EXPECT_EQ(game.shownWin(), 3 * win);
    EXPECT_TRUE(screen.showsPicture(game.res().ui.buttonDoubleUp));

    const Credits before = game.storedCredits();
    game.pressCollect();
    game.advance(Playtest::COLLECT_TIME);
    EXPECT_EQ(game.totalWin(), 3 * win);
    EXPECT_EQ(game.storedCredits(), before + 3 * win);
    EXPECT_EQ(game.shownCredits(), game.storedCredits());
    EXPECT_EQ(game.state(), INIT);
}

TEST_P(TwinTest, CountsUpOneWinAtATimeToTheTopMultiplier) {
    const Credits win = spinIntoBonus(7);
    std::vector<Credits> counted;
    screen.advanceUntil(
        [&] {
            for (Credits step = 1; step <= 10; ++step) {
                if (screen.showsText(std::to_string(step * win)) &&
                    std::ranges::find(counted, step * win) == counted.end()) {
                    counted.push_back(step * win);
                }
            }
            return game.state() == SHOW_CHOICES;
        },
        90s);
    std::vector<Credits> expected;
    for (Credits step = 1; step <= 10; ++step) {
        expected.push_back(step * win);
    }
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(game.shownWin(), 10 * win);
    EXPECT_TRUE(screen.audio().timesPlayed(GetParam().firstStep) == 1);
}

TEST_P(TwinTest, GamblesTheMultipliedWinAndEndsWithoutAnotherShow) {
    const Credits win = spinIntoBonus();
    game.playUntil(SHOW_CHOICES);
    game.pressDoubleUp();
    game.gamble(true);
    game.pressTakeAll();
    game.playUntil(INIT);
    EXPECT_EQ(game.totalWin(), 6 * win);
    game.advance(5s);
    EXPECT_EQ(game.state(), INIT);
}

TEST_P(TwinTest, APairOnASpinThatWinsNothingStartsNothing) {
    game.spin(game.findStops(
        [](const GameResult& result) { return result.bonusTrigger && result.entries.empty(); }));
    game.playUntil(INIT);
    game.advance(20s);
    EXPECT_EQ(game.state(), INIT);
    EXPECT_EQ(game.shownCredits(), 10'000 - 25);
}

TEST_P(TwinTest, AHalfAloneHasItsMomentAfterItsDelayUnlessCutShort) {
    const Twin& twin = GetParam();
    game.spin(oneHalf(SpecialAnimation::Left));
    game.playUntil(ANIMATE_SYMBOLS);
    game.advance(twin.halfDelay - 100ms);
    game.pressSpin();
    game.advance(6s);
    if (!twin.halfSound.empty()) {
        EXPECT_EQ(screen.audio().timesPlayed(twin.halfSound), 0) << "cut short before its time";
    }

    game.playUntil(SHOW_CHOICES);
    game.pressCollect();
    game.playUntil(INIT);
    game.spin(oneHalf(SpecialAnimation::Right));
    game.playUntil(ANIMATE_SYMBOLS);
    game.advance(twin.halfDelay + 100ms);
    if (!twin.halfSound.empty()) {
        EXPECT_EQ(screen.audio().timesPlayed(twin.halfSound), 1);
    }
    game.playUntil(SHOW_CHOICES);
    EXPECT_EQ(game.state(), SHOW_CHOICES) << "the half changes nothing in the play";
}

INSTANTIATE_TEST_SUITE_P(
    Twins, TwinTest,
    testing::Values(Twin{.key = "velmorra",
                         .showing = SHOWING,
                         .showTime = 3 * 1556ms + 3 * 3 * 875ms + 3500ms + 800ms,
                         .halfDelay = 3500ms,
                         .firstStep = "wolf_x02"},
                    Twin{.key = "quimbly",
                         .showing = SHOWING,
                         .showTime = 4 * 1556ms + 3 * 889ms + 5000ms + 800ms,
                         .halfDelay = 2000ms,
                         .halfSound = "sfxsealr",
                         .firstStep = "sfxkiss_short2"}));

}  // namespace
}  // namespace quenzy::test
