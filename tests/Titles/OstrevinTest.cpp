/*
 * Plays Ostrevin without a display and checks its feature games, in which one drawn symbol spreads
 * over the reels it shows on and then pays on top of the spin's own win. The tests fix the drawn
 * symbol, queue a feature spin that meets a condition, and move the clock to a state or by a set
 * time before they look at pictures, sounds and credits. The fixture takes the game to its first
 * feature spin and finds pictures by the cell they stand over. The order matters: the symbol is
 * set before the game runs on to the feature games, and a spin is queued before it is started.
 */
#include "Platform/Scene/Sprite.hpp"
#include "Rules/Expansion.hpp"
#include "Support/Headless/Sight.hpp"
#include "Titles/FeatureTitleTest.hpp"
#include "Titles/Ostrevin/Data/SymbolsOstrevin.hpp"
#include "Titles/Ostrevin/Ostrevin.hpp"
#include "Titles/Ostrevin/OstrevinBonusGame.hpp"

namespace quenzy::test {
namespace {

using enum State;

constexpr State WAIT_SPECIAL_GAME_FG = Ostrevin::WAIT_SPECIAL_GAME_FG;
// These numbers serve both as the value of the bonus draw and as the symbol looked for on the
// reels, so they must agree with the title's own numbering.
constexpr int TEN = 1;
constexpr int QUEEN = 3;
constexpr int MONA = 9;

/// The ten, which needs three reels, unless a test chooses another.
void playCylinder(FeaturePlaytest& game, bool isRetrigger) {
    // A retrigger keeps the symbol of the first award and turns no cylinder, so there is no draw
    // to set.
    if (!isRetrigger) {
        game.draws().bonus(TEN);
    }
}

/// How many reels show the symbol anywhere in the window.
int reelsShowing(const GameResult& result, int symbol) {
    // A reel counts once however many of its rows show the symbol: three in one column still give
    // 1.
    return static_cast<int>(std::ranges::count_if(
        result.finals.columns(), [&](const ReelColumn& column) { return column.showsSymbol(symbol); }));
}

INSTANTIATE_TEST_SUITE_P(Ostrevin, FeatureTitleTest,
                         testing::Values(FeatureTitleCase{.key = "ostrevin",
                                                          .playBonusGame = playCylinder,
                                                          .games = OstrevinBonusGame::GAMES_WON,
                                                          .isPlain = [](const GameResult& result) {
                                                              // With two reels at most, the ten stays below the
                                                              // three it needs, so a plain result brings no
                                                              // spread.
                                                              return reelsShowing(result, TEN) < 3;
                                                          }}));

class OstrevinTest : public testing::Test {
protected:
    /// From INIT to FEATURE_GAME_READY, with this symbol to spread.
    void winFeatureGames(int symbol) {
        // The symbol is set between the trigger and the run to FEATURE_GAME_READY, because the
        // title draws it on that way.
        game.triggerBonus();
        game.draws().bonus(symbol);
        game.playUntil(FEATURE_GAME_READY, 20s);
    }

    /// Spins a feature game that shows `symbol` on these reels alone.
    void spinShowing(int symbol, std::vector<int> reels, bool wins = false) {
        game.queueFeatureSpins([&](const GameResult& result) {
            for (int reel = 1; reel <= result.finals.numberOfReels(); ++reel) {
                // Both sides are truth values, so a result fails in either direction: a listed
                // reel without the symbol, or another reel with it. With reels {1, 5}, the symbol
                // on reel 3 gives true != false and the result is turned down.
                if (result.finals.column(reel).showsSymbol(symbol) != (std::ranges::count(reels, reel) > 0)) {
                    return false;
                }
            }
            // With `wins` false the result must have no entries, so that credits seen later come
            // from the spread alone. A bonus trigger is refused because it would add games to the
            // series.
            return result.entries.empty() != wins && !result.bonusTrigger;
        });
        game.pressSpin();
    }

    /// The centre of a visible cell.
    Vec2 cellCentre(int reel, int row) const {
        // Reels and rows count from 1: reel 3 lies two offsets from the left, row 1 none from the
        // top. No half cell is added, so the geometry's left and top values are taken as the
        // centre of the first cell.
        const ReelGeometry& geometry = game.title().rules().symbols->geometry;
        return {static_cast<float>(geometry.reelWindowLeft + (reel - 1) * geometry.reelWindowLeftOffset),
                static_cast<float>(geometry.reelWindowTop + (row - 1) * geometry.symbolHeight)};
    }

    /// Whether an opaque picture of that file stands over the cell.
    bool cellShows(int reel, int row, std::string_view file) const {
        const Vec2 centre = cellCentre(reel, row);
        return std::ranges::any_of(nodesInSight(), [&](const std::shared_ptr<Node>& node) {
            // Centres are compared to within one pixel, which leaves room for rounding. Alpha must
            // be exactly 1, so a picture that is still fading does not count as shown.
            const Rect box = node->stageBounds();
            return pictureOf(*node) == file && node->alpha() == 1 &&
                   std::abs(box.x + box.width / 2 - centre.x) < 1 &&
                   std::abs(box.y + box.height / 2 - centre.y) < 1;
        });
    }

    std::string picture(int symbol) const { return game.title().rules().symbols->mapDef(symbol).image; }
    // The cast to a reference throws std::bad_cast if the title is of another type, so a wrong key
    // cannot pass unnoticed.
    const Ostrevin& ostrevin() const { return dynamic_cast<const Ostrevin&>(game.title()); }

    FeaturePlaytest game{"ostrevin"};
    // Must stay below `game`: members are initialised in the order of their declaration, and this
    // reference is taken from it.
    Headless& screen = game.platform();
};

TEST_F(OstrevinTest, TurnsTheCylinderToTheDrawnSymbolAndAnnouncesTenGames) {
    game.triggerBonus();
    game.draws().bonus(MONA);
    game.playUntil(SHOW_WIN_BG, 1s);
    EXPECT_EQ(game.title().gameUi().situation(), DIM::ALL);
    EXPECT_TRUE(screen.showsPicture("Ostrevin_Media_GFX_bonusback.png"));

    // At 5100 ms after SHOW_WIN_BG the cylinder must stand still on the cell of the drawn symbol,
    // with both of its sounds played once.
    game.advance(1000ms + 4000ms + 100ms);
    const auto cylinder =
        std::dynamic_pointer_cast<Sprite>(screen.findPicture("Ostrevin_Media_GFX_anibonus.png"));
    // The pointer is null when the picture is no Sprite, and the assertion then ends the test
    // before the lines below use it.
    ASSERT_NE(cylinder, nullptr);
    EXPECT_FALSE(cylinder->isPlaying());
    EXPECT_EQ(cylinder->frame(), OstrevinBonusGame::stopCell(MONA));
    EXPECT_TRUE(screen.showsPicture("Ostrevin_Media_GFX_bonusframe.png"));
    EXPECT_EQ(screen.audio().timesPlayed("bonus_rotate_1"), 1);
    EXPECT_EQ(screen.audio().timesPlayed("bonus_show_1"), 1);

    // This makes 9200 ms since SHOW_WIN_BG, by which time the cylinder has given way to the popup
    // with the number of games.
    game.advance(3000ms + 500ms + 600ms);
    EXPECT_FALSE(screen.showsPicture("Ostrevin_Media_GFX_anibonus.png"));
    EXPECT_TRUE(screen.showsPicture("Ostrevin_Media_GFX_bonus_popup.png"));
    EXPECT_TRUE(screen.showsText("10"));
    game.playUntil(FEATURE_GAME_READY, 4000ms);
    EXPECT_FALSE(screen.showsPicture("Ostrevin_Media_GFX_bonus_popup.png"));
    EXPECT_TRUE(screen.showsPicture("Ostrevin_Media_GFX_bonusmona.png"));
    EXPECT_TRUE(screen.showsText("0 of 10"));
}

TEST(OstrevinBonusGameTest, StopsEachSymbolInTheFrame) {
    EXPECT_EQ(OstrevinBonusGame::stopCell(TEN), 1);
    EXPECT_EQ(OstrevinBonusGame::stopCell(QUEEN), 25);
    EXPECT_EQ(OstrevinBonusGame::stopCell(MONA), 33);
}

// The parameter tells whether a second press stops the reels early.
class OstrevinExpansionTest : public OstrevinTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(AfterEitherStop, OstrevinExpansionTest, testing::Bool(),
                         [](const auto& stop) { return stop.param ? "QuickStop" : "NormalStop"; });

/// Reels 1 and 5 are no neighbours, and still count.
TEST_P(OstrevinExpansionTest, SpreadsTheSymbolOverEveryCellOfItsReelsAndPaysEachLine) {
    winFeatureGames(MONA);
    spinShowing(MONA, {1, 5});
    // The second press comes while the reels still turn. From here on the test expects the same
    // spread after either stop.
    if (GetParam()) {
        game.advance(300ms);
        game.pressSpin();
    }
    game.playUntil(WAIT_SPECIAL_GAME_FG, 5s);
    // Copied by value, so the checks made seconds later still compare with the result of this
    // spin.
    const Finals finals = game.title().gameResult().finals;
    const SymbolSet& symbols = *game.title().rules().symbols;
    const auto grey = [&](int reel, int row) {
        return SymbolsOstrevin::greyPicture(symbols, finals.at({reel, row}));
    };
    // The spin itself has no entries, so a win that shows up later can only come from the spread.
    EXPECT_EQ(game.shownWin(), Credits{0});

    game.advance(600ms);
    EXPECT_EQ(screen.audio().timesPlayed("gray"), 1);
    for (int row = 1; row <= 3; ++row) {
        for (const int reel : {2, 3, 4}) {
            EXPECT_TRUE(cellShows(reel, row, grey(reel, row))) << "reel " << reel << " row " << row;
        }
        EXPECT_FALSE(cellShows(1, row, picture(MONA)) && cellShows(5, row, picture(MONA)));
    }

    // Reached 3600 ms into the spread: all six cells of reels 1 and 5 must now carry the symbol,
    // whatever landed there.
    game.advance(1000ms + 4 * 500ms);
    for (const int reel : {1, 5}) {
        for (int row = 1; row <= 3; ++row) {
            EXPECT_TRUE(cellShows(reel, row, picture(MONA))) << "reel " << reel << " row " << row;
        }
    }
    EXPECT_GE(screen.audio().timesPlayed("bonusCount"), 2);

    game.advance(5s);
    EXPECT_GT(game.shownWin(), Credits{0});
    // Five seconds later the amount must lie strictly between 0 and 250, which shows that it is
    // counted up in steps and not put up whole.
    EXPECT_LT(game.shownWin(), Credits{25 * 10}) << "the lines pay one by one";
    game.playUntil(SHOW_CHOICES_FG, 10s);
    EXPECT_EQ(game.shownWin(), Credits{25 * 10});
    // The symbol may still stand where it landed on reel 1, so the test denies only that it fills
    // all three cells.
    EXPECT_FALSE(cellShows(1, 1, picture(MONA)) && cellShows(1, 2, picture(MONA)) &&
                 cellShows(1, 3, picture(MONA)))
        << "the copies have gone";
    EXPECT_TRUE(cellShows(3, 2, finals.at({3, 2}).image)) << "the grey has gone";

    // Read before the collect, so that the difference afterwards is this win alone.
    const Credits stored = game.storedCredits();
    game.pressCollect();
    game.advance(400ms);
    EXPECT_EQ(game.storedCredits(), stored + Credits{250});
    EXPECT_TRUE(screen.showsText("250"));
}

/// How long into the spread the window is closed.
class OstrevinClosingTest : public OstrevinTest, public testing::WithParamInterface<Millis> {};

// Before the symbol copies, and with some of the lines paid.
INSTANTIATE_TEST_SUITE_P(DuringTheSpread, OstrevinClosingTest,
                         testing::Values(0ms, 600ms + 1000ms + 4 * 500ms + 5s));

TEST_P(OstrevinClosingTest, ClosingTheWindowHandsTheWholeSpreadToTheSeries) {
    winFeatureGames(MONA);
    spinShowing(MONA, {1, 5});
    game.playUntil(WAIT_SPECIAL_GAME_FG, 5s);
    // The second value adds up to 8600 ms, when part of the win is already on show. The assertion
    // after it makes sure the spread is still running when the window closes.
    game.advance(GetParam());
    ASSERT_EQ(game.state(), WAIT_SPECIAL_GAME_FG);
    // Both sums are read just before the close. They must grow by the full 250 in either case, so
    // what has been shown of the win so far is not yet booked, and closing neither drops nor
    // doubles it.
    const Credits stored = game.storedCredits();
    const Credits booked = game.totalWin();
    game.platform().close();
    EXPECT_EQ(game.storedCredits(), stored + Credits{25} * 10);
    EXPECT_EQ(game.totalWin(), booked + Credits{25} * 10);
}

TEST_F(OstrevinTest, GoesStraightOnWhenTheSymbolShowsOnTooFewReels) {
    winFeatureGames(QUEEN);
    // Two reels are too few for the queen, although they are enough for the symbol MONA in the
    // other tests.
    spinShowing(QUEEN, {2, 4});
    game.playUntil(FEATURE_GAME_READY, 5s);
    EXPECT_EQ(screen.audio().timesPlayed("gray"), 0);
    EXPECT_EQ(game.shownWin(), Credits{0});
}

TEST_F(OstrevinTest, AddsTheSpreadToALineWinBeforeTheChoice) {
    winFeatureGames(MONA);
    const Credits lineWin = [&] {
        Credits win;
        game.queueFeatureSpins([&](const GameResult& result) {
            // Overwritten for each result that is tried. It ends as the line win of the queued
            // spin because the accepted result is the last one tried.
            win = result.totalWin();
            return !result.entries.empty() && !result.bonusTrigger && reelsShowing(result, MONA) == 2;
        });
        return win;
    }();
    game.pressSpin();
    game.playUntil(SHOW_CHOICES_FG, 60s);
    EXPECT_EQ(game.shownWin(), lineWin + Credits{25} * 10);
}

/// A skipped presentation is noted until the spread is over, and no longer.
TEST_F(OstrevinTest, OffersALaterWinForTheGambleAfterASkippedOneHasSpread) {
    winFeatureGames(MONA);
    // Builds a condition for a line win without a retrigger in which the symbol shows on exactly
    // this many reels: 2 leads to a spread, 0 does not.
    const auto wins = [](int reels) {
        return [=](const GameResult& result) {
            return !result.entries.empty() && !result.bonusTrigger && reelsShowing(result, MONA) == reels;
        };
    };
    game.queueFeatureSpins(wins(2));
    game.pressSpin();
    game.playUntil(ANIMATE_SYMBOLS_FG, 30s);
    // Pressing during the win animation skips it. The flag that notes this must last through the
    // spread and be cleared by the time the choice is offered.
    game.pressSpin();
    game.playUntil(WAIT_SPECIAL_GAME_FG, 5s);
    EXPECT_TRUE(ostrevin().winSkipFlag());
    game.playUntil(SHOW_CHOICES_FG, 20s);
    EXPECT_FALSE(ostrevin().winSkipFlag());

    // This win cannot spread. If the flag were still set, it would be taken at once, as in the
    // next test, and never reach the choice.
    const Credits later = game.queueFeatureSpins(wins(0));
    game.pressCollect();
    game.advance(400ms);
    // Read 400 ms after the collect, when the first win has been added, so it cannot be mistaken
    // for the later one.
    const Credits stored = game.storedCredits();
    game.playUntil(SHOW_CHOICES_FG, 60s);
    game.advance(2s);
    EXPECT_EQ(game.state(), SHOW_CHOICES_FG);
    EXPECT_EQ(game.shownWin(), later);
    EXPECT_EQ(game.storedCredits(), stored) << "the win waits to be collected or gambled";
}

TEST_F(OstrevinTest, TakesASkippedWinAtOnceWhenTheSymbolDoesNotSpread) {
    winFeatureGames(MONA);
    const Credits win = game.queueFeatureSpins([](const GameResult& result) {
        // One reel at most is too few for a spread, so the skip leads to WIN_FEATURE_GAME without
        // a choice and the win is stored directly.
        return !result.entries.empty() && !result.bonusTrigger && reelsShowing(result, MONA) < 2;
    });
    const Credits stored = game.storedCredits();
    game.pressSpin();
    game.playUntil(ANIMATE_SYMBOLS_FG, 30s);
    game.pressSpin();
    game.playUntil(WIN_FEATURE_GAME, 5s);
    EXPECT_FALSE(ostrevin().winSkipFlag());
    game.advance(400ms);
    EXPECT_EQ(game.storedCredits(), stored + win);
}

TEST_F(OstrevinTest, KeepsItsSymbolAndBannerThroughARetrigger) {
    winFeatureGames(MONA);
    game.queueFeatureSpins(
        [](const GameResult& result) { return result.bonusTrigger && reelsShowing(result, MONA) < 2; });
    game.playToRetrigger();
    EXPECT_FALSE(screen.showsPicture("Ostrevin_Media_GFX_bonusback.png")) << "no cylinder";
    game.playUntil(FEATURE_GAME_READY, 5s);
    // Ten games won at first and ten more now make 20, of which one has been played.
    EXPECT_TRUE(screen.showsText("1 of 20"));
    EXPECT_TRUE(screen.showsPicture("Ostrevin_Media_GFX_bonusmona.png"));
    EXPECT_EQ(game.title().gameUi().situation(), DIM::SPIN);
}

}  // namespace
}  // namespace quenzy::test
