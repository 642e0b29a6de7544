/*
 * Plays whole rounds of a fruit slot and checks four figures that change at different moments: the
 * credits on screen, the stored balance, the win meter and the booked total. Tests queue the reel
 * stops before the press that spins, press the player's buttons and let time run until a state is
 * reached. Changed titles, with empty wins, a counting bonus or opened hooks, enter through the
 * standIn factory in the options. The last tests make the disk fail or lock the database during a
 * booking and check that a spin is stored whole or not at all.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "Engine/GameCore/AnimatorMessage.hpp"
#include "Engine/GameCore/BonusGame.hpp"
#include "Engine/GameCore/FiveReelTitle.hpp"
#include "Engine/GameCore/GameUiMessage.hpp"
#include "Engine/GameCore/ServerMessage.hpp"
#include "Rules/EvaluationLogic.hpp"
#include "Services/Persistence/DbError.hpp"
#include "Services/Persistence/FailingDisk.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"
#include "Support/Playtest/Playtest.hpp"
#include "Titles/Chezzaro/Chezzaro.hpp"

namespace quenzy::test {
namespace {

using enum State;

// These repeat the balance and the stake that a game begins with and do not set them; the expected
// balances below are computed from them.
constexpr Credits START{10'000};
constexpr Credits STAKE{25};
/// From a press in the gamble to the screen's closing report.
constexpr Millis GAMBLE_CLOSE_TIME = 1500ms;

/// The fruit slot with scatters of its own rules: they pay from `paying` on and trigger from `triggering`.
TitleSetup rescattered(TitleSetup setup, int paying, std::optional<int> triggering) {
    TitleRules& rules = setup.rules;
    rules.evaluationLogic = std::make_unique<EvaluationLogic>(
        *rules.winlineLayout, *rules.wintableDefinition, *rules.symbols,
        EvaluationLogic::Settings{.numScatter = triggering, .numScatterWin = paying});
    return setup;
}

/// Every spin has one entry, on line 1, and it wins nothing: the win meter stays at 0 through the choice.
class EmptyWins final : public Evaluation {
public:
    EmptyWins(const WinlineLayout& layout, const WintableDefinition& wintable, const SymbolSet& symbols)
        : Evaluation(layout, wintable, symbols) {}

private:
    void addLineWins(GameResult& result, int line, Credits /*linebet*/) const override {
        if (line == 1) {
            result.entries.push_back(
                {.winline = 1, .win = Credits::zero(), .situation = {.count = 3, .symbol = 1}});
        }
    }
    void addScatterWinAndTrigger(GameResult& /*result*/, Credits /*totalBet*/) const override {}
};

PlaytestOptions withEmptyWins() {
    return {.standIn = [](TitleSetup setup) -> std::unique_ptr<GenericStateMachine> {
        TitleRules& rules = setup.rules;
        rules.evaluationLogic =
            std::make_unique<EmptyWins>(*rules.winlineLayout, *rules.wintableDefinition, *rules.symbols);
        // Moved last, since rules refers into the setup that this gives away.
        return std::make_unique<Chezzaro>(std::move(setup));
    }};
}

// Its start does nothing but count, and nothing here ends the bonus, so a game that reaches
// SHOW_BONUS stays there. isInPlace decides whether the win is collected before the start or is
// left on the meter.
class CountedBonusGame final : public BonusGame {
public:
    explicit CountedBonusGame(bool inPlace) : inPlace_(inPlace) {}

    void start() override { ++starts; }
    bool isInPlace() const override { return inPlace_; }

    int starts = 0;

private:
    bool inPlace_;
};

/// The fruit slot with a bonus game that three scatters start, and that does nothing but count its starts.
class ChezzaroWithBonus final : public FiveReelTitle {
public:
    ChezzaroWithBonus(TitleSetup setup, bool inPlace)
        : FiveReelTitle(rescattered(std::move(setup), 3, 3)), bonus_(inPlace) {}

    int bonusStarts() const { return bonus_.starts; }

private:
    BonusGame* bonusGame() override { return &bonus_; }
    void checkForAdditionalAnimation() override {}
    void cancelAdditionalAnimation() override {}

    CountedBonusGame bonus_;
};

PlaytestOptions withBonusGame(bool inPlace, const OptionSettings& options = {}) {
    // The factory holds its own copy of inPlace, because it may run after this function has
    // returned.
    return {.options = options,
            .standIn = [inPlace](TitleSetup setup) -> std::unique_ptr<GenericStateMachine> {
                return std::make_unique<ChezzaroWithBonus>(std::move(setup), inPlace);
            }};
}

int bonusStarts(const Playtest& game) {
    // The cast to a reference throws std::bad_cast if the game was not made with withBonusGame.
    return dynamic_cast<const ChezzaroWithBonus&>(game.title()).bonusStarts();
}

/// Three scatters and no line win.
Stops scatterStops(const Playtest& game) {
    // A single entry leaves no room for a line win beside the scatters, so the total is the
    // scatters' win alone.
    return game.findStops([](const GameResult& result) {
        return result.entries.size() == 1 && result.entries.front().isScatter() &&
               result.totalWin() > Credits::zero();
    });
}

// The bet and the credit check.

TEST(GenericStateMachine, ASpinPressWhileTheSlidersAreOpenClosesThemAndPlaysTheNewBet) {
    Playtest game("chezzaro");
    // 10 times 3 makes the bet of 30 that is expected below, in place of the usual 25.
    game.dragSliders(10, Credits{3});
    game.draws().stops(game.losingStops());
    game.pressSpin();
    // Waits for the reels first, so that INIT below means the end of the round and not the state
    // before the press took effect.
    game.playUntil(SPIN_REELS_RS);
    game.playUntil(INIT);
    EXPECT_EQ(game.shownCredits(), START - Credits{30});
    EXPECT_EQ(game.storedCredits(), START - Credits{30});
    EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 1);
    EXPECT_EQ(game.meter(MeterStore::METER_TOTAL_BET), 30);
}

TEST(GenericStateMachine, TooFewCreditsOpenTheShopWithoutTakingTheBetAndItsClosingLeadsBack) {
    Playtest game("chezzaro", {.credits = 24});
    game.pressSpin();
    EXPECT_EQ(game.state(), PURCHASE);
    EXPECT_TRUE(Purchase::getInstance().isPurchaseVisible());
    game.advance(1s);
    PurchaseMessage::dispatchMessage(PurchaseMessage::Id::purchaseClosed);
    EXPECT_EQ(game.state(), INIT);
    EXPECT_EQ(game.storedCredits(), Credits{24});
    EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 0);
}

// Collecting.

TEST(GenericStateMachine, ACollectedWinIsBookedOnceAndReachesTheBalance) {
    Playtest game("chezzaro");
    game.spin(game.stopsWinning(Credits{50}));
    game.playUntil(SHOW_CHOICES);
    EXPECT_EQ(game.shownWin(), Credits{50});
    EXPECT_EQ(game.totalWin(), Credits{0});
    game.pressCollect();
    EXPECT_EQ(game.state(), INIT);
    // The booking happens at the press, while the credits on the screen take COLLECT_TIME to catch
    // up.
    EXPECT_EQ(game.totalWin(), Credits{50});
    game.advance(Playtest::COLLECT_TIME);
    EXPECT_EQ(game.shownWin(), Credits{0});
    EXPECT_EQ(game.shownCredits(), START - STAKE + Credits{50});
    EXPECT_EQ(game.storedCredits(), START - STAKE + Credits{50});
}

TEST(GenericStateMachine, SpinAtTheChoiceCollectsAndPlaysOn) {
    Playtest game("chezzaro");
    game.spin(game.stopsWinning(Credits{50}));
    game.playUntil(SHOW_CHOICES);
    game.advance(500ms);
    game.draws().stops(game.losingStops());
    game.pressSpin();
    EXPECT_EQ(game.state(), SPIN_PRESSED);  // until the win has reached the credits
    game.playUntil(SPIN_REELS_RS, 2s);
    EXPECT_EQ(game.totalWin(), Credits{50});
    EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 2);
    game.playUntil(INIT);
    // Two stakes of 25 and a win of 50 cancel out, so 10,000 is stored again.
    EXPECT_EQ(game.storedCredits(), START - 2 * STAKE + Credits{50});
}

TEST(GenericStateMachine, ATapOnTheSymbolAnimationLeadsToTheChoiceUnlessTouchSpins) {
    for (const bool touch2spin : {false, true}) {
        Playtest game("chezzaro", {.options = {.touch2spin = touch2spin}});
        game.spin(game.stopsWinning(Credits{50}));
        game.playUntil(ANIMATE_SYMBOLS);
        // Used only if the tap starts a second spin; otherwise the tap just cuts the animation
        // short and the win of 50 stays on offer.
        game.draws().stops(game.losingStops());
        game.tapReels();
        game.playUntil(touch2spin ? SPIN_REELS_RS : SHOW_CHOICES, 3s);
        EXPECT_EQ(game.totalWin(), Credits{touch2spin ? 50 : 0}) << touch2spin;
        EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), touch2spin ? 2 : 1) << touch2spin;
        EXPECT_EQ(game.shownWin(), Credits{touch2spin ? 0 : 50}) << touch2spin;
    }
}

TEST(GenericStateMachine, AnEntryThatWinsNothingIsCollectedAndPlayedOnWithoutWaiting) {
    for (const bool spinOn : {false, true}) {
        Playtest game("chezzaro", withEmptyWins());
        // Which stops come up does not matter, because EmptyWins adds its entry without looking at
        // the symbols.
        game.spin({1, 1, 1, 1, 1});
        game.playUntil(SHOW_CHOICES);
        EXPECT_EQ(game.shownWin(), Credits{0});
        game.draws().stops({1, 1, 1, 1, 1});
        // Two ways on from the choice: spin directly, or collect first and spin from INIT. With a
        // win of 0 there is nothing to count up, so neither way may wait for a count to finish;
        // the limits of 1s catch a game that hangs.
        if (spinOn) {
            game.advance(500ms);
        } else {
            game.pressCollect();
            game.playUntil(INIT, 1s);
        }
        game.pressSpin();
        game.playUntil(SPIN_REELS_RS, 1s);
        EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 2) << spinOn;
        EXPECT_EQ(game.storedCredits(), START - 2 * STAKE) << spinOn;
    }
}

// The gamble.

TEST(GenericStateMachine, TakingHalfBooksTheHalfThatStaysAndTakingAllBooksTheRest) {
    Playtest game("chezzaro");
    game.spin(game.stopsWinning(Credits{25}));
    game.pressDoubleUp();
    // 25 halves unevenly: 13 go to the credits and 12 stay on offer. The total rises by those 12
    // now and by 12 again with take all, so the balance gains 25 while the total reads 24.
    game.pressTakeHalf();
    EXPECT_EQ(game.shownWin(), Credits{12});
    EXPECT_EQ(game.totalWin(), Credits{12});
    game.playUntil(DOUBLE_UP_OPEN, 2s);
    EXPECT_EQ(game.storedCredits(), START - STAKE + Credits{13});
    EXPECT_EQ(game.shownCredits(), START - STAKE + Credits{13});
    game.pressTakeAll();
    EXPECT_EQ(game.totalWin(), Credits{24});
    game.advance(GAMBLE_CLOSE_TIME);
    EXPECT_EQ(game.state(), INIT);
    EXPECT_EQ(game.shownCredits(), START - STAKE + Credits{25});
    EXPECT_EQ(game.storedCredits(), START - STAKE + Credits{25});
    // Read again after the screen has closed, to show that the closing books nothing more.
    EXPECT_EQ(game.totalWin(), Credits{24});
}

TEST(GenericStateMachine, ALostCardBooksNothingAndEndsTheGamble) {
    Playtest game("chezzaro");
    game.spin(game.stopsWinning(Credits{50}));
    game.pressDoubleUp();
    game.gamble(false);
    game.playUntil(INIT, 3s);
    EXPECT_EQ(game.shownWin(), Credits{0});
    EXPECT_EQ(game.totalWin(), Credits{0});
    EXPECT_EQ(game.storedCredits(), START - STAKE);
}

TEST(GenericStateMachine, AWonCardAboveTheLimitIsCollectedAtOnce) {
    Playtest game("chezzaro");
    game.spin(game.stopsWinning(Credits{50}));
    game.pressDoubleUp();
    Credits win{50};
    // Stops at the first win whose doubling would pass the limit. From 50, ten won cards lead to
    // 51,200, and the next one makes 102,400.
    while (!GenericStateMachine::hasDoubleUpLimitExceeded(2 * win)) {
        game.gamble(true);
        game.playUntil(DOUBLE_UP_NEWCARD, 2s);
        win *= 2;
    }
    EXPECT_EQ(win, Credits{51'200});
    game.gamble(true);
    // No button is pressed here: the won card closes the gamble by itself.
    game.playUntil(DOUBLE_UP_CLOSE, 2s);
    EXPECT_EQ(game.totalWin(), Credits{102'400});
    game.playUntil(INIT, 3s);
    EXPECT_EQ(game.storedCredits(), START - STAKE + Credits{102'400});
    EXPECT_EQ(game.shownCredits(), START - STAKE + Credits{102'400});
    EXPECT_EQ(game.totalWin(), Credits{102'400});
}

// Bonus games.

TEST(GenericStateMachine, ABonusStartsAfterTheCollectWithAutoPlayStopped) {
    for (const bool autoPlay : {false, true}) {
        Playtest game("chezzaro", withBonusGame(false));
        const Stops stops = scatterStops(game);
        // Priced apart from the played round, so that the booked win is compared with a figure of
        // its own.
        const Credits win = game.price(stops).totalWin();
        game.draws().stops(stops);
        if (autoPlay) {
            game.holdSpin();  // the choice answers with a spin at once
        } else {
            game.pressSpin();
            game.pressCollect();
        }
        game.playUntil(SHOW_BONUS);
        EXPECT_EQ(bonusStarts(game), 1);
        EXPECT_FALSE(game.title().gameUi().isAutoPlay());
        EXPECT_EQ(game.title().gameUi().situation(), DIM::ALL);
        EXPECT_EQ(game.totalWin(), win);
        game.advance(Playtest::COLLECT_TIME);
        // The win is booked by the time the bonus starts, but the balance is read after
        // COLLECT_TIME, when the win has reached the credits.
        EXPECT_EQ(game.storedCredits(), START - STAKE + win);
        EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 1);
    }
}

TEST(GenericStateMachine, AGambleThatEndsWithABonusPendingBooksItsWinOnce) {
    Playtest game("chezzaro", withBonusGame(false));
    game.spin(scatterStops(game));
    game.pressDoubleUp();
    const Credits win = game.shownWin();
    game.pressTakeAll();
    game.advance(GAMBLE_CLOSE_TIME);
    EXPECT_EQ(game.state(), SHOW_BONUS);
    EXPECT_EQ(bonusStarts(game), 1);
    // Both the end of the gamble and the pending bonus could collect the win; a total of twice the
    // amount would betray a second booking.
    EXPECT_EQ(game.totalWin(), win);
    game.advance(1s);
    EXPECT_EQ(game.storedCredits(), START - STAKE + win);
    EXPECT_EQ(game.shownCredits(), START - STAKE + win);
}

TEST(GenericStateMachine, AnInPlaceBonusStartsWithTheWinOnTheMeterAndStopsAutoPlay) {
    Playtest game("chezzaro", withBonusGame(true));
    game.draws().stops(scatterStops(game));
    game.holdSpin();
    game.playUntil(SHOW_BONUS);
    // Gives a late collect, a second start or another spin time to show itself; the state, the
    // counter and the meters below must not have moved.
    game.advance(2s);
    EXPECT_EQ(game.state(), SHOW_BONUS);
    EXPECT_EQ(bonusStarts(game), 1);
    EXPECT_FALSE(game.title().gameUi().isAutoPlay());
    EXPECT_GT(game.shownWin(), Credits{0});
    EXPECT_EQ(game.totalWin(), Credits{0});
    EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 1);
}

TEST(GenericStateMachine, ASpinDuringTheAnimationOfAnInPlaceBonusStartsItWithoutCollecting) {
    Playtest game("chezzaro", withBonusGame(true));
    game.spin(scatterStops(game));
    game.playUntil(ANIMATE_SYMBOLS);
    // Such a press must go to the bonus with the win untouched, and not collect it and spin again.
    game.pressSpin();
    game.playUntil(SHOW_BONUS, 2s);
    EXPECT_EQ(bonusStarts(game), 1);
    EXPECT_GT(game.shownWin(), Credits{0});
    EXPECT_EQ(game.totalWin(), Credits{0});
}

// Leaving, and keeping the balance.

TEST(GenericStateMachine, TheQuitDialogLeadsBackOnCancelAndOutOnOk) {
    Playtest game("chezzaro");
    game.platform().pressBack();
    ASSERT_EQ(game.state(), EXIT);
    ASSERT_TRUE(game.platform().alert().has_value());
    EXPECT_EQ(game.platform().alert()->title, "Quit game");
    EXPECT_EQ(game.platform().alert()->message, "Return to main menu?");
    game.platform().answerAlert("Cancel");
    EXPECT_EQ(game.state(), INIT);
    game.quit();
    EXPECT_EQ(game.director().machine(), nullptr);
}

// On a desktop, a player leaves by closing the window.
TEST(GenericStateMachine, ClosingTheWindowCollectsTheWinOnTheMeterAsCollectWould) {
    struct Way {
        const char* name;
        std::function<void(Playtest&)> play;
        std::int64_t stored;  ///< -1 for the result's whole win.
        // Differs from stored only after taking half, where 13 and 12 are paid but 12 and 12 are
        // booked.
        std::int64_t booked;
    };
    const std::vector<Way> ways{
        {"in the presentation",
         [](Playtest& game) {
             // At least two entries, so that the presentation has several wins to show, and no
             // trigger, so that no bonus stands between the win and the close. The win depends on
             // the stops found, hence the -1.
             game.spin(game.findStops([](const GameResult& result) {
                 return result.entries.size() >= 2 && !result.bonusTrigger;
             }));
             game.playUntil(WINLINE_ACTIVE);
         },
         -1, -1},
        {"at the choice",
         [](Playtest& game) {
             game.spin(game.stopsWinning(Credits{50}));
             game.playUntil(SHOW_CHOICES);
         },
         50, 50},
        {"while a won card turns",
         [](Playtest& game) {
             game.spin(game.stopsWinning(Credits{50}));
             game.pressDoubleUp();
             // No time passes after this, so the window closes during the turn, and the doubled 50
             // must already count as won.
             game.gamble(true);
         },
         100, 100},
        {"after a won card",
         [](Playtest& game) {
             game.spin(game.stopsWinning(Credits{50}));
             game.pressDoubleUp();
             game.gamble(true);
             game.playUntil(DOUBLE_UP_OPEN, 2s);
         },
         100, 100},
        {"after taking half",
         [](Playtest& game) {
             game.spin(game.stopsWinning(Credits{25}));
             game.pressDoubleUp();
             game.pressTakeHalf();
         },
         25, 24},
        {"while a lost card turns",
         [](Playtest& game) {
             game.spin(game.stopsWinning(Credits{50}));
             game.pressDoubleUp();
             game.gamble(false);
         },
         0, 0},
        {"after the collect",
         [](Playtest& game) {
             game.spin(game.stopsWinning(Credits{50}));
             // The collect is still running when the window closes, and the 50 must arrive once.
             game.pressCollect();
         },
         50, 50},
    };
    for (const Way& way : ways) {
        Playtest game("chezzaro");
        way.play(game);
        const GameResult& result = game.title().gameResult();
        // Taken out before the window closes, so the checks do not depend on the title's result
        // afterwards.
        const Credits win = way.stored >= 0 ? Credits{way.stored} : result.totalWin();
        game.platform().close();
        EXPECT_EQ(game.storedCredits(), START - STAKE + win) << way.name;
        EXPECT_EQ(game.totalWin(), way.booked >= 0 ? Credits{way.booked} : win) << way.name;
    }
}

TEST(GenericStateMachine, ASuspendKeepsWhatWasGrantedAndNotAWinStillOnOffer) {
    Playtest game("chezzaro");
    game.spin(game.stopsWinning(Credits{25}));
    game.playUntil(SHOW_CHOICES);
    // Suspending collects nothing, unlike closing the window: the win of 25 is still on offer, so
    // 9,975 is stored. After the half it is 9,988, and after the rest 10,000 again.
    game.platform().suspend();
    EXPECT_EQ(game.storedCredits(), START - STAKE);
    game.platform().resume();
    game.pressDoubleUp();
    game.pressTakeHalf();
    game.platform().suspend();
    EXPECT_EQ(game.storedCredits(), START - STAKE + Credits{13});
    game.platform().resume();
    game.pressTakeAll();
    game.platform().suspend();
    EXPECT_EQ(game.storedCredits(), START - STAKE + Credits{25});
}

// A row's steps take its trigger's message, a payload that the message carries, or nothing.
static_assert(std::constructible_from<Steps<GameUiMessage>, decltype([](const GameUiMessage&) {})>);
static_assert(std::constructible_from<Steps<ServerMessage>, decltype([](const DoubleUpResult&) {})>);
static_assert(std::constructible_from<Steps<ServerMessage>, decltype([] {})>);
// The three refusals are checked at compile time too: a row with steps for a foreign message or
// payload must not build.
static_assert(!std::constructible_from<Steps<GameUiMessage>, decltype([](const AnimatorMessage&) {})>);
static_assert(!std::constructible_from<Steps<ServerMessage>, decltype([](const GameUiMessage&) {})>);
static_assert(!std::constructible_from<Steps<GameUiMessage>, decltype([](const GameResult&) {})>);

/// The fruit slot, with the hooks of feature games in reach.
class ExposedFruit final : public FiveReelTitle {
public:
    explicit ExposedFruit(TitleSetup setup) : FiveReelTitle(std::move(setup)) {}

    using FiveReelTitle::FeatureGameMessage;
    using FiveReelTitle::showFeatureGameWinAnimation;
    using FiveReelTitle::showWinFeatureGameClosed;

    /// Has the credit check book a bet and then fail, as a full disk or a fault would.
    void failCreditCheck() {
        on(State::SPIN_PRESSED, GameUiMessage::Id::okCredits, State::SND_SERVER_RS, [] {
            // The bet is written before the throw, so that the test has a write that must be taken
            // back.
            MeterStore::getInstance().addToCreditMeter("chezzaro", MeterStore::METER_TOTAL_BET, STAKE);
            throw std::runtime_error("the check failed");
        });
    }

    /// Has the spin wait for the result server without asking it.
    void holdSpin() { on(State::SPIN_PRESSED, GameUiMessage::Id::okCredits, State::SND_SERVER_RS); }

private:
    void checkForAdditionalAnimation() override {}
    void cancelAdditionalAnimation() override {}
};

// The change is applied after construction, so that its row comes after those that the title has
// set up. Null leaves the title as it is.
PlaytestOptions exposed(void (ExposedFruit::*change)() = nullptr) {
    return {.standIn = [change](TitleSetup setup) -> std::unique_ptr<GenericStateMachine> {
        auto title = std::make_unique<ExposedFruit>(std::move(setup));
        if (change != nullptr) {
            (title.get()->*change)();
        }
        return title;
    }};
}

TEST(GenericStateMachine, StepsThatFailLeaveTheStateAndTheDatabaseAsTheEventFoundThem) {
    Playtest game("chezzaro", exposed(&ExposedFruit::failCreditCheck));
    // The press goes to SPIN_PRESSED, and the check that it asks for answers inside it.
    EXPECT_THROW(GameUiMessage::dispatchMessage(GameUiMessage::Id::spin), std::runtime_error);
    // The failing step belongs to the inner event, yet the whole press is undone: the state goes
    // back past SPIN_PRESSED to INIT, and the bet of 25 leaves the meter.
    EXPECT_EQ(game.state(), INIT);
    EXPECT_EQ(game.meter(MeterStore::METER_TOTAL_BET), 0);
}

TEST(GenericStateMachine, AServerAnswerOfAnotherKindThanTheWaitingRowTakesIsIgnored) {
    Playtest game("chezzaro", exposed(&ExposedFruit::holdSpin));
    GameUiMessage::dispatchMessage(GameUiMessage::Id::spin);
    ASSERT_EQ(game.state(), SND_SERVER_RS);
    ServerMessage::dispatchMessage(ServerMessage::Id::rcvData, BonusResult{});
    // Neither payload is of the kind that the row of SND_SERVER_RS takes, so the spin keeps
    // waiting and no game is counted.
    ServerMessage::dispatchMessage(ServerMessage::Id::rcvData, DoubleUpResult{});
    EXPECT_EQ(game.state(), SND_SERVER_RS);
    EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 0);
}

TEST(GenericStateMachine, AFeatureHookThatTheTitleDoesNotSupplyStopsWithItsName) {
    Playtest game("chezzaro", exposed());
    auto& title = dynamic_cast<ExposedFruit&>(game.title());
    // Lambdas put the calls off until the matcher makes them, which lets it catch each exception
    // and compare its whole text.
    const std::vector<std::pair<std::function<void()>, std::string>> hooks{
        {[&] { title.FeatureGameMessage({FeatureGameMessage::Id::okGames}); },
         "GenericStateMachine:FeatureGameMessage(event)"},
        {[&] { title.showWinFeatureGameClosed(); }, "GenericStateMachine:showWinFeatureGameClosed"},
        {[&] { title.showFeatureGameWinAnimation(); }, "GenericStateMachine:showFeatureGameWinAnimation()"},
    };
    for (const auto& [hook, text] : hooks) {
        EXPECT_THAT(hook, testing::ThrowsMessage<std::logic_error>(testing::StrEq(text)));
    }
}

}  // namespace
}  // namespace quenzy::test

namespace quenzy::test {
namespace {

// A disk that fails at any moment of a spin's booking leaves the balance and the statistics agreeing,
// also once the title has saved its balance after it: a spin that failed is taken back whole.
TEST(SpinBookingTest, StoresTheBetWithItsMetersOrNothingOfIt) {
    for (const auto fault : {FailingDisk::Fault::Passing, FailingDisk::Fault::Lasting}) {
        bool wasStruck = true;
        // Moves the fault one step further with each run and ends with the first run that it no
        // longer hits, so the number of steps need not be known. wasStruck starts as true to let
        // the first run in. A failed check ends the loop as well, so that a broken booking is
        // reported for one step and not over and over.
        for (int step = 1; wasStruck && !testing::Test::HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message()
                         << "step " << step << (fault == FailingDisk::Fault::Lasting ? ", lasting" : ""));
            // Declared before the game, so that it is in place when the game is built and outlives
            // it.
            const FailingDisk disk;
            Playtest game("chezzaro");
            const Stops stops = game.losingStops();
            const Credits bet = game.title().gameUi().totalBet();
            // Armed after the game is up, so that step 1 counts from the spin and not from the
            // start of the title.
            FailingDisk::getInstance().failAt(step, fault);
            bool hasThrown = false;
            try {
                game.spin(stops);
            } catch (const std::exception& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(std::string(DbError::MARK)));
                hasThrown = true;
            }
            // Tells whether the fault was hit and mends the disk, so that the close and the reads
            // below do not run into it again.
            wasStruck = FailingDisk::getInstance().repair();
            // A fault that is hit has to surface as an exception, and none may come without a
            // fault.
            EXPECT_EQ(hasThrown, wasStruck);
            if (hasThrown) {
                EXPECT_EQ(game.state(), INIT) << "the state that the press of SPIN found";
            }
            // The app ends on the error, and the title would save its balance as it closes.
            if (hasThrown) {
                EXPECT_THROW(game.platform().close(), std::runtime_error);
            } else {
                game.platform().close();
            }

            const Credits staked{game.meter(MeterStore::METER_TOTAL_BET)};
            // The pair reads 10,000 and 0 after a fault, or 9,975 and 25 after a booked spin;
            // another sum means half a booking.
            EXPECT_EQ(Playtest::storedCredits() + staked, Credits{10'000});
            EXPECT_EQ(staked, bet * game.meter(MeterStore::METER_GAMES_PLAYED));
            EXPECT_EQ(staked == bet, !wasStruck);
        }
    }
}

// Here the payment itself fails, which leaves it unsaved in the panel: the balance that the title saves as
// the app ends must not carry half a spin.
TEST(SpinBookingTest, ASpinThatFailedIsNotSavedWhenTheAppEnds) {
    Playtest game("chezzaro");
    const Stops stops = game.losingStops();
    sqlite3* opened = nullptr;
    sqlite3_open(Files::getInstance().pathOf({"data.db", Folder::Documents}).c_str(), &opened);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> other(opened, sqlite3_close);
    // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it, so the game can still read,
    // but its write fails with error 5, SQLITE_BUSY.
    ASSERT_EQ(sqlite3_exec(other.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THAT([&] { game.spin(stops); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                                               "GameDB: SQL Error 5: database is locked")));
    EXPECT_EQ(game.state(), INIT);
    // Closing the connection rolls its transaction back and frees the lock. From here the title
    // could write, so the untouched balance shows that it refuses to save and not that it is
    // unable to.
    other.reset();

    EXPECT_THROW(game.platform().close(), std::runtime_error);
    EXPECT_EQ(Playtest::storedCredits(), Credits{10'000});
    EXPECT_EQ(game.meter(MeterStore::METER_TOTAL_BET), 0);
}

}  // namespace
}  // namespace quenzy::test
