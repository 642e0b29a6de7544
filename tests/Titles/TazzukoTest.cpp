/*
 * Checks Tazzuko's mouse pick, where tapped cells uncover fruits until the award's fruit has come
 * up three times. The award is settled by bonus draws before the first tap, and RevealOrder fixes
 * the order of the finds, so a tap decides only where the next fruit appears. One test runs
 * RevealOrder alone over many draws, and the others play the whole title without a display. They
 * read the outcome from picture names: a rising count of a fruit is a find, and the first misses
 * mark the end.
 */
#include <numeric>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "Titles/FeatureTitleTest.hpp"
#include "Titles/Tazzuko/RevealOrder.hpp"
#include "Titles/Tazzuko/TazzukoBonusGame.hpp"

namespace quenzy::test {
namespace {

using enum State;

/// The third award of the table, which the mouse pick shows as paprika.
constexpr int TWENTY_GAMES = 3;
constexpr std::string_view CHEESE = "Tazzuko_Media_GFX_cheese.png";
constexpr std::string_view RUN_SOUND = "bonustazzuko";
constexpr std::array<std::string_view, 5> FRUITS{"symcactus", "symcorn", "sympaprika", "symmaracas",
                                                 "symsun"};
/// From a tap to the moment the cells take taps again: the run, the flash and the pause after it.
constexpr Millis ONE_PICK = 3300ms;

Vec2 cell(int number) {
    return TazzukoBonusGame::cellCentre(number);
}

// Counts pictures and not distinct names, so the same fruit in two cells gives 2. Both the search
// for new finds and the number of misses depend on that.
int countShown(Playtest& game, std::string_view part) {
    return static_cast<int>(std::ranges::count_if(game.platform().pictures(), [&](const std::string& name) {
        return name.find(part) != std::string::npos;
    }));
}

// Misses appear only when the pick is over, so they serve as its end signal.
bool showsMisses(Playtest& game) {
    return countShown(game, "_Media_GFX_miss") > 0;
}

/// Taps the cells in this order until the pick is over, and answers the fruits in the order found.
std::vector<std::string_view> pickCells(Playtest& game, const std::vector<int>& order) {
    std::vector<std::string_view> found;
    for (const int number : order) {
        // Fruits found earlier stay on the screen, so a new find shows only as a count higher than
        // before the tap.
        std::array<int, FRUITS.size()> before{};
        std::ranges::transform(FRUITS, before.begin(),
                               [&](std::string_view fruit) { return countShown(game, fruit); });
        game.platform().tap(cell(number));
        game.advance(ONE_PICK);
        for (std::size_t fruit = 0; fruit < FRUITS.size(); ++fruit) {
            if (countShown(game, FRUITS.at(fruit)) > before.at(fruit)) {
                found.push_back(FRUITS.at(fruit));
            }
        }
        // Checked after the find is recorded, so the last fruit, which ends the pick, is still in
        // the list.
        if (showsMisses(game)) {
            break;
        }
    }
    return found;
}

/// The award is the first value of the hidden pool to come up three times.
void forceTwentyGames(Playtest& game) {
    // Three equal values in a row settle the award at the earliest moment and leave no forced draw
    // over for later.
    for (int sighting = 0; sighting < 3; ++sighting) {
        game.draws().bonus(TWENTY_GAMES);
    }
}

std::vector<int> rowByRow() {
    std::vector<int> cells(15);
    std::iota(cells.begin(), cells.end(), 1);
    return cells;
}

void playMousePick(FeaturePlaytest& game, bool isRetrigger) {
    // Set before the clock runs on, because the award is already drawn when SHOW_WIN_BG is
    // reached.
    forceTwentyGames(game);
    game.playUntil(SHOW_WIN_BG);
    // The cells take taps only 100 ms after the award, so an earlier first tap would be lost.
    game.advance(200ms);
    const std::vector<std::string_view> found = pickCells(game, rowByRow());
    // Guards the call to back() below, which an empty list does not allow.
    ASSERT_GE(found.size(), 3U);
    EXPECT_EQ(found.back(), "sympaprika");
    EXPECT_EQ(std::ranges::count(found, "sympaprika"), 3);
    // The cells left over turn into misses: five finds, for example, leave 10 of the 15.
    EXPECT_EQ(countShown(game, "_Media_GFX_miss"), 15 - static_cast<int>(found.size()));
    game.advance(2s);
    EXPECT_TRUE(game.platform().showsPicture(isRetrigger ? "Tazzuko_Media_GFX_respin.png"
                                                         : "Tazzuko_Media_GFX_wonFeatureGames.png"));
    EXPECT_TRUE(game.platform().showsText("20"));
}

INSTANTIATE_TEST_SUITE_P(
    Tazzuko, FeatureTitleTest,
    testing::Values(FeatureTitleCase{
        .key = "tazzuko", .playBonusGame = playMousePick, .games = 20, .multiplier = 2}));

TEST(TazzukoRevealOrderTest, EndsOnTheThirdFindOfTheAwardAndLeavesTheRestAsMisses) {
    // The fixed seed makes each run repeat the same rolls. The lambda holds the engine by
    // reference, so its state moves on through all 1500 orders.
    std::mt19937 engine(7);
    const RevealOrder::Roll roll = [&](int low, int high) {
        return std::uniform_int_distribution(low, high)(engine);
    };
    std::set<std::size_t> lengths;
    for (const int award : {10, 15, 20, 25, 30}) {
        for (int game = 0; game < 300; ++game) {
            const RevealOrder order = RevealOrder::draw(award, roll);
            ASSERT_EQ(order.choices.back(), award);
            EXPECT_EQ(std::ranges::count(order.choices, award), 3);
            for (const int other : {10, 15, 20, 25, 30}) {
                if (other != award) {
                    EXPECT_LE(std::ranges::count(order.choices, other), 2);
                }
            }
            EXPECT_EQ(std::ranges::count(order.miss, award), 0);
            // Finds and misses together, once sorted, must equal the whole pool, so no value is
            // lost, added or swapped.
            std::vector<int> all = order.choices;
            all.insert(all.end(), order.miss.begin(), order.miss.end());
            std::ranges::sort(all);
            EXPECT_EQ(all, RevealOrder::pool());
            lengths.insert(order.choices.size());
        }
    }
    EXPECT_EQ(*lengths.begin(), 3U);
    // The longest pick finds the other four awards twice each before the third find of its own: 4
    // * 2 + 3 = 11. The shortest finds only its own three.
    EXPECT_EQ(*lengths.rbegin(), 11U);
    EXPECT_THROW(RevealOrder::draw(12, roll), std::invalid_argument);
}

class TazzukoTest : public testing::Test {
protected:
    void openPick() {
        game.triggerBonus();
        forceTwentyGames(game);
        game.playUntil(SHOW_WIN_BG);
        game.advance(200ms);
    }

    FeaturePlaytest game{"tazzuko"};
    Headless& screen = game.platform();
};

TEST_F(TazzukoTest, KnowsTheAwardBeforeTheFirstTapAndWaitsForTapsWithoutEnd) {
    game.triggerBonus();
    forceTwentyGames(game);
    game.playUntil(SHOW_WIN_BG);
    EXPECT_EQ(game.title().gameUi().situation(), DIM::ALL);
    screen.tap(cell(1));
    game.advance(50ms);
    // The tap came right at SHOW_WIN_BG, too early to count, so the run sound is never heard.
    EXPECT_EQ(screen.audio().timesPlayed(RUN_SOUND), 0) << "the cells take taps 100 ms after the award";
    game.advance(10min);
    EXPECT_EQ(game.state(), SHOW_WIN_BG);
    EXPECT_FALSE(showsMisses(game));
}

TEST_F(TazzukoTest, UncoversACellAsTheMousePassesIt) {
    openPick();
    // The mouse passes cell 5 at frame 22 and cell 1 only at frame 79. Looking one frame before
    // and again on the frame catches a cell that uncovers too early or too late.
    for (const auto& [number, frame] : {std::pair{1, 79}, {5, 22}}) {
        screen.tap(cell(number));
        screen.advanceFrames(frame - 1);
        EXPECT_FALSE(screen.showsPicture(CHEESE)) << "cell " << number;
        screen.advanceFrames(1);
        EXPECT_TRUE(screen.showsPicture(CHEESE)) << "cell " << number;
        game.advance(ONE_PICK);
    }
}

TEST_F(TazzukoTest, TakesOneCellForTwoTapsInAFrameAndNoneWhileTheMouseRuns) {
    openPick();
    screen.tap(cell(1));
    screen.tap(cell(2));
    game.advance(1s);
    screen.tap(cell(3));
    // This is 2700 ms after the first tap and 600 ms before the cells take taps again. The tap
    // that follows must be dropped and not kept for later.
    game.advance(ONE_PICK - 1s - 600ms);
    screen.tap(cell(3));
    game.advance(1s);
    EXPECT_EQ(screen.audio().timesPlayed(RUN_SOUND), 1);

    game.advance(ONE_PICK);
    screen.tap(cell(1));
    game.advance(ONE_PICK);
    EXPECT_EQ(screen.audio().timesPlayed(RUN_SOUND), 1) << "a cell that was hit takes no tap";
    // Cell 2 was tapped together with cell 1 but not taken, so it is still free now.
    screen.tap(cell(2));
    game.advance(ONE_PICK);
    EXPECT_EQ(screen.audio().timesPlayed(RUN_SOUND), 2);
}

TEST(TazzukoPickTest, FindsTheSameFruitsInTheSameOrderWhicheverCellsAreTapped) {
    const auto play = [](std::vector<int> order) {
        FeaturePlaytest game("tazzuko");
        game.triggerBonus();
        forceTwentyGames(game);
        game.playUntil(SHOW_WIN_BG);
        game.advance(200ms);
        // The list holds views of the constant names in FRUITS, so it stays valid after this game
        // is destroyed.
        return pickCells(game, order);
    };
    std::vector<int> backwards = rowByRow();
    std::ranges::reverse(backwards);
    // Each call starts a new game, so equal lists also need the rest of the draws to repeat from
    // one game to the next.
    EXPECT_EQ(play(rowByRow()), play(backwards));
}

}  // namespace
}  // namespace quenzy::test
