/*
 * Runs the same tests for each title with feature games, steered by its FeatureTitleCase. A test
 * wins a series through the bonus game, queues forced feature spins while adding up what they
 * should pay, and plays them out. The balance noted at the start of the series is the base for the
 * later checks, so winFeatureGames has to come before queue and finishWith. Wins reach the stored
 * credits during the series, but the credit meter only after the closing total, and several tests
 * interrupt the series between the two.
 */
#include "Titles/FeatureTitleTest.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Platform/Scene/Group.hpp"
#include "Services/Online/Leaderboard.hpp"
#include "Services/Util/AudioManager.hpp"
#include "Support/Headless/Sight.hpp"
#include "Titles/Common/BonusGameMessage.hpp"

namespace quenzy::test {

using enum State;

void FeatureTitleTest::winFeatureGames() {
    // The stake comes off here because the balance is read before the triggering spin is paid for.
    // What triggerBonus returns is added, while wins of the feature games stay out.
    balance = game.storedCredits() - game.title().gameUi().totalBet();
    balance += game.triggerBonus();
    title.playBonusGame(game, false);
    game.playUntil(FEATURE_GAME_READY);
}

Credits FeatureTitleTest::queue(const Playtest::Wanted& wanted, int count) {
    // A spin that paid more than its entries would make the expected sum wrong, so isPlain narrows
    // whatever the test asks for.
    const auto plain = [&](const GameResult& result) { return wanted(result) && title.isPlain(result); };
    // Stops are priced without the feature's multiplier, so it is applied here. The result is for
    // one spin: after queue(wins, 2) a test has to expect twice the amount.
    return title.multiplier * game.queueFeatureSpins(plain, count);
}

bool FeatureTitleTest::showsCount(int current, int total) {
    return game.platform().showsText(fmt::format("{}{} of {}", title.counterWords, current, total));
}

bool FeatureTitleTest::showsTotal(Credits total) {
    return game.platform().showsText(title.totalWords + fmt::format("{}", total));
}

void FeatureTitleTest::finishWith(Credits total) {
    const std::string picture = game.title().rules().symbols->featureGame.image("totalWin");
    game.playFeatureGamesUntil(SHOW_WIN_FG_CLOSED);
    game.advance(2s);
    EXPECT_TRUE(game.platform().showsPicture(picture));
    EXPECT_TRUE(game.platform().showsText(fmt::format("{}", total)));
    // The closing total is on show, but the credit meter must not have moved yet.
    EXPECT_EQ(game.shownCredits(), balance);

    game.playUntil(INIT);
    EXPECT_FALSE(game.platform().showsPicture(picture));
    // A series paid twice would show balance + 2 * total here.
    EXPECT_EQ(game.shownCredits(), balance + total);
    EXPECT_EQ(game.storedCredits(), balance + total);
    EXPECT_EQ(game.shownWin(), Credits{0});
}

namespace {

constexpr auto loses = FeaturePlaytest::loses;
constexpr auto wins = FeaturePlaytest::wins;
constexpr auto retriggers = FeaturePlaytest::retriggers;
/// Every banner writes above this line of the page.
constexpr float BANNER_BOTTOM = 100;

/// Whether the paytable page shows its highest line pay at this multiplier.
bool paytableIsAt(Playtest& game, int multiplier) {
    const auto& rows = game.title().rules().wintableDefinition->entry();
    // Scatter rows and rows that are not printed count as 0, so they cannot be taken for the
    // highest line pay. A top pay of 500 at multiplier 3 would be looked for as 1500.
    const auto top = std::ranges::max(
        rows, {}, [](const WintableEntry& row) { return row.printed && !row.scatter ? row.betMulti : 0; });
    game.turnPage();
    const bool isShown = game.platform().showsText(std::to_string(top.betMulti * multiplier));
    // Turns back to the reels, since later presses throw if their button is not in sight.
    game.turnPage(-1);
    return isShown;
}

TEST_P(FeatureTitleTest, PlaysFromTheTriggerThroughARetriggerToTheClosingTotal) {
    winFeatureGames();
    const Credits booked = game.totalWin();
    EXPECT_TRUE(showsCount(0, title.games));
    EXPECT_TRUE(paytableIsAt(game, title.multiplier));

    Credits total = queue(wins);
    total += queue(retriggers);
    game.playToRetrigger();
    // The store already holds both wins, including that of the retriggering spin, while the series
    // is still running.
    EXPECT_EQ(game.storedCredits(), balance + total);
    title.playBonusGame(game, true);
    game.playUntil(FEATURE_GAME_READY);
    game.advance(1s);
    EXPECT_TRUE(showsCount(2, 2 * title.games));
    EXPECT_TRUE(showsTotal(total));

    // Two games are played and the last one is to win, which leaves 2 * games - 3 to lose. With 10
    // games per trigger that is 17: 2 + 17 + 1 = 20.
    queue(loses, 2 * title.games - 3);
    total += queue(wins);
    finishWith(total);
    EXPECT_EQ(game.totalWin(), booked + total);
    // The whole series belongs to the one paid spin: feature games raise neither the games played
    // nor the total bet.
    EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 1);
    EXPECT_EQ(game.meter(MeterStore::METER_TOTAL_BET), 25);
    EXPECT_TRUE(paytableIsAt(game, 1));
    EXPECT_THAT(game.platform().audio().missing(), testing::IsEmpty());
}

TEST_P(FeatureTitleTest, StartsEachSeriesAfreshAndLeavesNothingBehind) {
    winFeatureGames();
    const Credits win = queue(wins);
    queue(loses, title.games - 1);
    finishWith(win);
    // Lets the end of the series settle before the listeners are counted. The second count is
    // taken after the same wait, so any difference is a listener left behind by the second series.
    game.advance(2s);
    const std::size_t listeners = Dispatcher::getInstance().listenerCount();

    winFeatureGames();
    EXPECT_TRUE(showsCount(0, title.games));
    queue(loses, title.games);
    // A series without a win has to close like any other and leave the credits as they were.
    finishWith(Credits{0});
    game.advance(2s);
    EXPECT_EQ(Dispatcher::getInstance().listenerCount(), listeners);
    game.quit();
    EXPECT_EQ(Textures::getInstance().bytesInUse(), 0U);
}

TEST_P(FeatureTitleTest, GivesTheBannerTheCornerOfTheRankBadgeWhileItIsUp) {
    const std::string rank = Leaderboard::rank();
    const std::string badge = game.res().ui.rankBadge;
    // Makes sure that the rank is in sight to begin with; otherwise its absence during the series
    // would prove nothing.
    ASSERT_TRUE(game.platform().showsText(rank));
    winFeatureGames();
    EXPECT_FALSE(game.platform().showsText(rank));
    EXPECT_FALSE(game.platform().showsPicture(badge));

    queue(loses, title.games);
    finishWith(Credits{0});
    game.advance(1s);
    EXPECT_TRUE(game.platform().showsText(rank));
    EXPECT_TRUE(game.platform().showsPicture(badge));
}

/// Whether two frames agree on every pixel of the box.
bool agreeWithin(const Snapshot& one, const Snapshot& other, const Rect& box) {
    // The box is clipped to the first frame, so the other must be at least as large. A box that
    // lies wholly outside has no pixels to compare and counts as agreeing.
    for (int y = std::max(0, static_cast<int>(box.y));
         y < std::min(one.height, static_cast<int>(box.bottom())); ++y) {
        for (int x = std::max(0, static_cast<int>(box.x));
             x < std::min(one.width, static_cast<int>(box.right())); ++x) {
            const Color a = one.at(x, y);
            const Color b = other.at(x, y);
            // Alpha is left out of the comparison.
            if (a.red != b.red || a.green != b.green || a.blue != b.blue) {
                return false;
            }
        }
    }
    return true;
}

TEST_P(FeatureTitleTest, LeavesEveryWordAndFigureOfTheBannerClearOfTheAutoplayBadge) {
    winFeatureGames();
    queue(wins);
    game.holdSpin();
    game.advance(1s);
    // The parent is hidden rather than the prompt alone, so that whatever it groups with the
    // prompt goes too.
    Node& badge = *game.platform().findPicture(game.res().ui.autoplayPrompt)->parent();
    const Snapshot withBadge = game.platform().render();
    // No time passes between the two frames, so the badge is the one thing that can make them
    // differ.
    badge.setVisible(false);
    const Snapshot without = game.platform().render();
    badge.setVisible(true);

    int words = 0;
    for (const auto& node : nodesInSight()) {
        const Rect box = node->stageBounds();
        // Text that is fully transparent is skipped, as is text that reaches down to the banner's
        // lower limit or below it.
        if (textOf(*node) && node->alpha() > 0 && box.bottom() < BANNER_BOTTOM) {
            ++words;
            EXPECT_TRUE(agreeWithin(withBadge, without, box)) << *textOf(*node);
        }
    }
    // Without this the test would pass with no text found, having compared nothing.
    EXPECT_GE(words, 2);
}

TEST_P(FeatureTitleTest, KeepsAWinThatIsStillFlyingIntoTheBannerOverASuspend) {
    winFeatureGames();
    const Credits win = queue(wins);
    queue(loses, title.games - 1);
    game.pressSpin();
    game.pressCollect();
    game.playUntil(WIN_FEATURE_GAME);
    // The win is collected but has not arrived in the banner, which is the moment to suspend.
    EXPECT_TRUE(showsTotal(Credits{0}));

    game.platform().suspend();
    // The suspend itself books the win. That finishWith expects it once after the resume shows
    // that it is not booked again.
    EXPECT_EQ(game.storedCredits(), balance + win);
    game.platform().resume();
    finishWith(win);
}

TEST_P(FeatureTitleTest, HandsAWinOnTheMeterToTheSeriesWhenTheWindowCloses) {
    winFeatureGames();
    const Credits win = queue(wins);
    queue(loses, title.games - 1);
    game.pressSpin();
    game.playUntil(SHOW_CHOICES_FG);
    // Read while the win still waits for the player's choice, so that closing the window has to
    // add it exactly once.
    const Credits booked = game.totalWin();
    game.platform().close();
    EXPECT_EQ(game.storedCredits(), balance + win);
    EXPECT_EQ(game.totalWin(), booked + win);
}

TEST_P(FeatureTitleTest, CountsWhatTheGambleLeavesOfAFeatureWinOnce) {
    winFeatureGames();
    // This win is gambled away below and adds nothing to the total, so its amount is not kept.
    queue(wins);
    queue(loses, title.games - 2);
    const Credits win = queue(wins);
    game.pressSpin();
    game.pressDoubleUp();
    game.gamble(false);

    game.playFeatureGamesUntil(SHOW_CHOICES_FG);
    game.pressDoubleUp();
    game.gamble(true);
    game.pressTakeHalf();
    game.gamble(true);
    game.pressTakeAll();
    // With a win of 100: doubled to 200, half of it kept, the other 100 doubled to 200 and taken,
    // 300 in all.
    finishWith(3 * win);
}

TEST_P(FeatureTitleTest, TakesAGambleThatPassesTheLimitInTheLastGameOnce) {
    winFeatureGames();
    queue(loses, title.games - 1);
    Credits win = queue(wins);
    game.playFeatureGamesUntil(SHOW_CHOICES_FG);
    game.pressDoubleUp();
    // Follows the gamble's doubling in step. No button is pressed after the last round, because
    // passing the limit ends the gamble by itself.
    for (; !GenericStateMachine::hasDoubleUpLimitExceeded(win); win *= 2) {
        game.gamble(true);
    }
    finishWith(win);
}

TEST_P(FeatureTitleTest, PlaysTheSeriesOutOnAutoplayAndClosesItWithoutItsSounds) {
    winFeatureGames();
    const Credits win = queue(wins, 2);
    queue(loses, title.games - 2);
    const MediaGroup& media = game.title().rules().symbols->featureGame;
    // With both sounds gone, the closing must not depend on either of them to go on.
    AudioManager::dispose(media.audio("totalWin"));
    AudioManager::dispose(media.audio("audioCashOut"));

    game.holdSpin();
    // Autoplay plays the whole series in one go, so it gets more than the default limit of 120 s.
    game.playUntil(SHOW_WIN_FG_CLOSED, 300s);
    finishWith(2 * win);
    EXPECT_FALSE(game.title().gameUi().isAutoPlay());
}

TEST(BonusGameMessageTest, RefusesAChoiceWithoutItsSelection) {
    EXPECT_THROW(BonusGameMessage::dispatchMessage(BonusGameMessage::Id::choice), std::invalid_argument);
}

}  // namespace
}  // namespace quenzy::test
