/*
 * Plays two titles, velmorra and quimbly, through the same scenarios from the spin to the collect,
 * with a Twin record for what differs between them. A typical test searches for stops whose result
 * meets a condition, spins them, runs the game on to a state, and then compares wins, credits and
 * meters. Bonus draws are queued before the spin whose show will use them. The expected sums rest
 * on a start of 10,000 credits and a bet of 25, unless a test sets its own. The tests outside the
 * fixture build their games themselves.
 */
#include <gmock/gmock.h>

#include "Platform/Time/Timeline.hpp"
#include "Services/Online/Leaderboard.hpp"
#include "Services/Persistence/SettingsStore.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"
#include "Support/Playtest/Playtest.hpp"
#include "Titles/Quimbly/QuimblyBonusGameMessage.hpp"
#include "Titles/Velmorra/VelmorraBonusGameMessage.hpp"

namespace quenzy::test {
namespace {

using enum State;

/// What sets one twin apart from the other, as a player meets it.
struct Twin {
    // Names the title for Playtest and the test case in the output.
    std::string key;
    State showing;
    /// From the start of the show to its end, for a multiplier of 3.
    Millis showTime;
    // Counted from ANIMATE_SYMBOLS to the half's message and sound; the test looks 100 ms before
    // and after it.
    Millis halfDelay;
    /// What plays when one half of the pair alone was in the biggest win; empty for nothing.
    std::string halfSound;
    /// Counts the messages that say a half came alone.
    void (*hearHalves)(Scope& scope, int& heard);
    /// A sound of the steps up to the top multiplier, and how often it plays on the way.
    std::string stepSound;
    // Counted over a climb to 10: the 9 of quimbly matches the nine rises from 1 to 10.
    int stepPlays;
};

/// A sprite's end is heard in the frame after its last, so each stage of a show may take a frame more.
constexpr Millis STAGE_SLACK = 10 * 17ms;

// GoogleTest finds this by the namespace of Twin and prints the key in place of the raw bytes of
// the struct.
void PrintTo(const Twin& twin, std::ostream* out) {
    *out << twin.key;
}

const State SHOWING = titleState(1);
// For the tests that loop over the titles without the fixture. The suite at the end names the same
// keys again, so a change to one list belongs in the other too.
const std::vector<std::string> TWINS{"velmorra", "quimbly"};

// The trigger alone is not enough, since a pair can also fall on a spin that wins nothing.
bool isBonusWin(const GameResult& result) {
    return result.bonusTrigger && result.totalWin() > Credits::zero();
}

/// A win with nothing of either half in it.
bool isPlainWin(const GameResult& result) {
    // A result without an aniMatrix does not count as plain; the test for it must stay ahead of
    // the read.
    return !result.bonusTrigger && result.totalWin() > Credits::zero() && result.aniMatrix &&
           result.aniMatrix->specialAnimation == SpecialAnimation::None;
}

// The id is a template argument and not a capture, so that each instance is a plain function that
// fits the pointer in Twin.
template <typename Message, auto half>
void hear(Scope& scope, int& heard) {
    // Holds a reference to the counter, which must live for as long as messages can still arrive.
    scope.listen<Message>([&heard](const Message& message) { heard += message.id == half ? 1 : 0; });
}

class TwinTest : public testing::TestWithParam<Twin> {
protected:
    // Declared before screen, which refers into it.
    Playtest game{GetParam().key};
    Headless& screen = game.platform();

    /// A win that holds both halves of the pair. Answers the win.
    Credits spinIntoBonus(int multiplierPlace = 1) {
        const Stops stops = game.findStops(isBonusWin);
        // Queued before the spin, because the show asks for its multiplier as it opens. Place 1
        // gives a multiplier of 3 and place 7 gives 10.
        game.draws().bonus(multiplierPlace);
        game.spin(stops);
        // The show opens and asks for its multiplier within one step.
        game.playUntil(SHOWING);
        // Still the win before it is multiplied, which the tests use as the base for 3 * win or 10
        // * win.
        return game.shownWin();
    }

    // Asks for nothing but the half; the tests then play on to SHOW_CHOICES, so the stops found
    // must hold a win as well.
    Stops oneHalf(SpecialAnimation half) const {
        return game.findStops([half](const GameResult& result) {
            return result.aniMatrix && result.aniMatrix->specialAnimation == half;
        });
    }
};

TEST_P(TwinTest, ShowsTheWinAndThenMultipliesItWithoutOfferingItFirst) {
    const Credits win = spinIntoBonus();
    EXPECT_GT(win, Credits::zero());
    EXPECT_EQ(game.totalWin(), Credits{0}) << "the win is not booked before it is multiplied";
    const Millis start = Timeline::now();
    game.playUntil(SHOW_CHOICES);
    EXPECT_GE(Timeline::now() - start, GetParam().showTime);
    // STAGE_SLACK is 170 ms, so velmorra's show may take from 16,843 to 17,013 ms.
    EXPECT_LE(Timeline::now() - start, GetParam().showTime + STAGE_SLACK);
    EXPECT_EQ(game.shownWin(), 3 * win);

    // Read after the spin, so the bet is already gone from it and the collect should add exactly 3
    // * win.
    const Credits before = game.storedCredits();
    game.pressCollect();
    game.advance(Playtest::COLLECT_TIME);
    EXPECT_EQ(game.totalWin(), 3 * win);
    EXPECT_EQ(game.storedCredits(), before + 3 * win);
    EXPECT_EQ(game.shownCredits(), game.storedCredits());
    EXPECT_EQ(game.state(), INIT);
}

TEST_P(TwinTest, ClosingTheWindowDuringTheShowCollectsTheMultipliedWin) {
    const Credits win = spinIntoBonus();
    game.advance(1s);
    // Stops the test here if the show is already over, as closing the window would then prove
    // nothing about it.
    ASSERT_EQ(game.state(), SHOWING);
    const Credits before = game.storedCredits();
    screen.close();
    // No time passes after close, so the whole multiplied win has to be booked within that call.
    EXPECT_EQ(game.storedCredits(), before + 3 * win);
    EXPECT_EQ(game.totalWin(), 3 * win);
}

TEST_P(TwinTest, CountsUpOneWinAtATimeToTheTopMultiplier) {
    const Credits win = spinIntoBonus(7);
    // Other meters may show a multiple of the win already; only the counter's count.
    const std::vector<std::string> before = screen.texts();
    // Leaves out a product that some other meter showed before the climb. With a win of 5 and a 20
    // already on the screen, step 4 is neither recorded nor expected. Step 1 is the win itself, so
    // it counts even though it is on the screen already.
    const auto counts = [&](int step) {
        return step == 1 || std::ranges::find(before, fmt::format("{}", step * win)) == before.end();
    };
    std::vector<Credits> counted;
    screen.advanceUntil(
        [&] {
            for (int step = 1; step <= 10; ++step) {
                // A product stays on the screen over many checks, so it is recorded the first time
                // it is seen.
                if (counts(step) && screen.showsText(fmt::format("{}", step * win)) &&
                    std::ranges::find(counted, step * win) == counted.end()) {
                    counted.push_back(step * win);
                }
            }
            // The products are gathered as a side effect of this condition, which ends the run
            // when the choice opens.
            return game.state() == SHOW_CHOICES;
        },
        90s);
    std::vector<Credits> expected;
    for (int step = 1; step <= 10; ++step) {
        if (counts(step)) {
            expected.push_back(step * win);
        }
    }
    // Compares the order too, so a step that was skipped or came late fails here.
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(game.shownWin(), 10 * win);
    EXPECT_EQ(screen.audio().timesPlayed(GetParam().stepSound), GetParam().stepPlays);
}

TEST_P(TwinTest, TheShowAndAHalfFindTheirPicturesDecodedBeforeTheyPlay) {
    const auto decodedOnTheSpotDuring = [&](const std::function<void()>& play) {
        // The list of decodes covers the whole game, so its length beforehand marks where the part
        // that belongs to this play begins.
        const auto before = static_cast<std::ptrdiff_t>(screen.spotDecodes().size());
        play();
        const std::vector<std::string> all = screen.spotDecodes();
        return std::vector(all.begin() + before, all.end());
    };
    EXPECT_THAT(decodedOnTheSpotDuring([&] {
                    // The climb to 10 takes the show through all of its steps, and so past more
                    // pictures than a multiplier of 3 would.
                    spinIntoBonus(7);
                    game.playUntil(SHOW_CHOICES);
                }),
                testing::IsEmpty());
    // The first win has to be collected before the reels can be spun for the half.
    game.pressCollect();
    game.playUntil(INIT);
    EXPECT_THAT(decodedOnTheSpotDuring([&] {
                    game.spin(oneHalf(SpecialAnimation::Right));
                    game.playUntil(SHOW_CHOICES);
                }),
                testing::IsEmpty());
}

TEST_P(TwinTest, GamblesTheMultipliedWinAndEndsWithoutAnotherShow) {
    const Credits win = spinIntoBonus();
    game.playUntil(SHOW_CHOICES);
    game.pressDoubleUp();
    // A won gamble doubles the 3 * win on offer to 6 * win.
    game.gamble(true);
    game.pressTakeAll();
    game.playUntil(INIT);
    EXPECT_EQ(game.totalWin(), 6 * win);
    // Time for a second show to start by mistake, were the bonus still pending after the gamble.
    game.advance(5s);
    EXPECT_EQ(game.state(), INIT);
}

/// Exit, the bet and the rank badge, each of which would leave the win or cover it.
void pressWhatWaitsForTheCollect(Playtest& game) {
    game.platform().tapPicture(game.res().ui.buttonGears);
    game.pressBet();
    game.platform().tapPicture(game.res().ui.rankBadge);
}

TEST_P(TwinTest, OffersTheMultipliedWinWithThePanelOfEveryOtherChoice) {
    // Set before the init, so that the leaderboard has a user and the check for opened pages at
    // the end means something.
    SettingsStore::getInstance().setValue(SettingsStore::LEADERBOARD_USER_ID, "me");
    Leaderboard::init();
    game.spin(game.findStops(isPlainWin));
    game.playUntil(SHOW_CHOICES);
    // The panel of an ordinary win is the measure for the one after the show.
    const DIM plainChoice = game.title().gameUi().situation();
    game.pressCollect();
    game.playUntil(INIT);
    game.advance(Playtest::COLLECT_TIME);

    spinIntoBonus();
    game.playUntil(SHOW_CHOICES);
    EXPECT_EQ(game.title().gameUi().situation(), plainChoice);
    pressWhatWaitsForTheCollect(game);
    // Gives a wrongly accepted press time to take effect before the state is checked.
    game.advance(1s);
    EXPECT_EQ(game.state(), SHOW_CHOICES);
    game.pressDoubleUp();
    game.playUntil(DOUBLE_UP_OPEN);
    pressWhatWaitsForTheCollect(game);
    game.advance(1s);
    EXPECT_EQ(game.state(), DOUBLE_UP_OPEN);
    EXPECT_TRUE(screen.device().openedUrls.empty()) << "the leaderboard waits for the win";
}

TEST_P(TwinTest, AProductAboveTheLimitIsOfferedOnlyToCollect) {
    constexpr int LINE_BET = 50;
    // Searched before the bet is raised, so the results are priced at a line bet of 1 and scaled
    // by hand. A win of 20 counts as 20 * 50 * 10 = 10,000 against the limit.
    const Stops stops = game.findStops([](const GameResult& result) {
        return isBonusWin(result) && result.totalWin() * LINE_BET * 10 > GenericStateMachine::DOUBLE_UP_LIMIT;
    });
    game.chooseBet(25, Credits{LINE_BET});
    game.draws().bonus(7);
    game.spin(stops);
    game.playUntil(SHOW_CHOICES);
    game.advance(1s);
    EXPECT_GT(game.shownWin(), GenericStateMachine::DOUBLE_UP_LIMIT);
    EXPECT_TRUE(screen.showsPicture(game.res().ui.buttonCollect));
    EXPECT_FALSE(screen.showsPicture(game.res().ui.buttonDoubleUp));
}

TEST_P(TwinTest, APairOnASpinThatWinsNothingStartsNothing) {
    game.spin(game.findStops(
        [](const GameResult& result) { return result.bonusTrigger && result.entries.empty(); }));
    game.playUntil(INIT);
    // Longer than either show lasts, the longer one being 16,843 ms.
    game.advance(20s);
    EXPECT_EQ(game.state(), INIT);
    // Nothing but the bet has gone: 9,975 credits are left.
    EXPECT_EQ(game.shownCredits(), Credits{10'000 - 25});
}

TEST_P(TwinTest, AHalfAloneHasItsMomentAfterItsDelayUnlessCutShort) {
    const Twin& twin = GetParam();
    Scope scope;
    int heard = 0;
    twin.hearHalves(scope, heard);
    game.spin(oneHalf(SpecialAnimation::Left));
    game.playUntil(ANIMATE_SYMBOLS);
    // Stops just short of the moment: 3,400 ms for velmorra and 1,900 ms for quimbly.
    game.advance(twin.halfDelay - 100ms);
    // The spin that cuts it short is of its own a plain win, whatever the generator would draw.
    game.spin(game.findStops(isPlainWin));
    // Outlasts both delays, so a timer that survived the cut would be heard by now.
    game.advance(6s);
    if (!twin.halfSound.empty()) {
        EXPECT_EQ(screen.audio().timesPlayed(twin.halfSound), 0) << "cut short before its time";
    }
    EXPECT_EQ(heard, 0);

    // The plain win that cut the half short still has to be collected before the next spin.
    game.playUntil(SHOW_CHOICES);
    game.pressCollect();
    game.playUntil(INIT);
    // The left half came first and now the right one, as the message covers both.
    game.spin(oneHalf(SpecialAnimation::Right));
    game.playUntil(ANIMATE_SYMBOLS);
    game.advance(twin.halfDelay + 100ms);
    if (!twin.halfSound.empty()) {
        // Counts from the start of the test, so this also rules out a late sound from the first
        // half.
        EXPECT_EQ(screen.audio().timesPlayed(twin.halfSound), 1);
    }
    EXPECT_EQ(heard, 1);
    game.playUntil(SHOW_CHOICES);
    EXPECT_EQ(game.state(), SHOW_CHOICES) << "the half changes nothing in the play";
}

TEST_P(TwinTest, ALossCostsTheBetAndAPlainWinIsOfferedAndCollected) {
    game.spin(game.losingStops());
    game.playUntil(INIT);
    EXPECT_EQ(game.storedCredits(), Credits{10'000 - 25});

    const Stops stops = game.findStops(isPlainWin);
    // Works out the win without spinning, as the figure to hold the game to.
    const Credits win = game.price(stops).totalWin();
    game.spin(stops);
    game.playUntil(SHOW_CHOICES);
    EXPECT_EQ(game.shownWin(), win);
    game.pressCollect();
    game.advance(Playtest::COLLECT_TIME);
    // Two bets of 25 are gone by now, one for the loss and one for this spin.
    EXPECT_EQ(game.storedCredits(), Credits{10'000} - Credits{50} + win);
    EXPECT_EQ(game.shownCredits(), game.storedCredits());
    EXPECT_EQ(game.totalWin(), win);
    EXPECT_EQ(game.meter(MeterStore::METER_TOTAL_BET), 50);
}

TEST_P(TwinTest, AWinCutShortByASpinOrATapStillLeadsIntoTheShow) {
    const Stops stops = game.findStops(isBonusWin);
    const Credits win = game.price(stops).totalWin();
    for (const bool byTap : {false, true}) {
        game.draws().bonus(1);
        game.spin(stops);
        game.playUntil(ANIMATE_SYMBOLS);
        if (byTap) {
            game.tapReels();
        } else {
            game.pressSpin();
        }
        // The short limit shows that the press did cut the win's animation short.
        game.playUntil(SHOWING, 1s);
        // Both rounds run in the same game, so the meter reads 1 after the first spin and 2 after
        // the second.
        EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), byTap ? 2 : 1)
            << "a press that cuts the win short spins nothing";
        game.playUntil(SHOW_CHOICES);
        EXPECT_EQ(game.shownWin(), 3 * win);
        game.pressCollect();
        game.playUntil(INIT);
        // Lets the credits settle before the next round spins.
        game.advance(Playtest::COLLECT_TIME);
    }
    // Two rounds of 3 * win each.
    EXPECT_EQ(game.totalWin(), 6 * win);
    EXPECT_EQ(game.storedCredits(), Credits{10'000} - Credits{50} + 6 * win);
}

TEST_P(TwinTest, AutoPlayCollectsGoesOnAndEndsAtTheShow) {
    const Stops plain = game.findStops(isPlainWin);
    const Credits plainWin = game.price(plain).totalWin();
    const Stops pair = game.findStops(isBonusWin);
    const Credits pairWin = game.price(pair).totalWin();
    // The stops are used in the order they are queued: a plain win, a loss, then the pair.
    game.draws().stops(plain);
    game.draws().stops(game.losingStops());
    game.draws().stops(pair);
    game.draws().bonus(1);
    game.holdSpin();
    game.playUntil(SHOWING);
    EXPECT_FALSE(game.title().gameUi().isAutoPlay());
    EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 3);
    // Auto play has collected the plain win on its own, while the pair's win is not booked yet.
    EXPECT_EQ(game.totalWin(), plainWin);
    game.playUntil(SHOW_CHOICES);
    // Auto play would have had time to collect, had it still been on.
    game.advance(5s);
    EXPECT_EQ(game.state(), SHOW_CHOICES) << "the multiplied win waits for the player";
    EXPECT_EQ(game.shownWin(), 3 * pairWin);
}

TEST(Quimbly, ACutShortWinTakesTheSealThatIsAlreadyWavingAway) {
    Playtest game("quimbly");
    game.spin(game.findStops([](const GameResult& result) {
        return result.aniMatrix && result.aniMatrix->specialAnimation == SpecialAnimation::Right;
    }));
    game.playUntil(ANIMATE_SYMBOLS);
    // Half a second past quimbly's delay of 2,000 ms, when the seal is on the screen.
    game.advance(2500ms);
    const auto waving = [&] {
        // The wave may be at either picture, so both are accepted.
        return game.platform().showsPicture("Quimbly_Media_GFX_anisealright1.png") ||
               game.platform().showsPicture("Quimbly_Media_GFX_anisealright2.png");
    };
    EXPECT_TRUE(waving());
    game.tapReels();
    game.advance(200ms);
    EXPECT_FALSE(waving());
}

TEST(Twins, RunningOutOfCreditsUnderAutoPlayOpensTheShop) {
    for (const std::string& key : TWINS) {
        Playtest game(key, {.credits = 50});
        const Stops loss = game.losingStops();
        // The 50 credits pay for two spins of 25. The third loss is a spare: a spin too many would
        // lose as well and show up as 3 games played.
        for (int spin = 0; spin < 3; ++spin) {
            game.draws().stops(loss);
        }
        game.holdSpin();
        game.playUntil(PURCHASE);
        EXPECT_TRUE(Purchase::getInstance().isPurchaseVisible()) << key;
        EXPECT_FALSE(game.title().gameUi().isAutoPlay()) << key;
        EXPECT_EQ(game.meter(MeterStore::METER_GAMES_PLAYED), 2) << key;
        EXPECT_EQ(game.storedCredits(), Credits{0}) << key;
    }
}

/// The half's timer, and the show's stages and fades, die with the title.
TEST(Twins, ClosingTheTitleCallsOffWhateverIsPending) {
    for (const std::string& key : TWINS) {
        for (const bool inShow : {false, true}) {
            Playtest game(key);
            if (inShow) {
                game.spin(game.findStops(isBonusWin));
                game.playUntil(SHOWING);
                // Well inside both shows, so stages are still to come.
                game.advance(5s);
            } else {
                game.spin(game.findStops([](const GameResult& result) {
                    return result.aniMatrix && result.aniMatrix->specialAnimation == SpecialAnimation::Left;
                }));
                game.playUntil(ANIMATE_SYMBOLS);
                // Before both half delays, so the timer is still running when the machine goes.
                game.advance(1s);
            }
            game.director().destroyMachine();
            // Longer than anything that was pending, so whatever survived would have acted by now.
            game.advance(40s);
            EXPECT_THAT(game.platform().pictures(), testing::IsEmpty()) << key;
            // The bet is gone and no win is booked, in contrast to closing the window during the
            // show.
            EXPECT_EQ(game.storedCredits(), Credits{10'000 - 25}) << key;
        }
    }
}

// The show times are sums of stages: 4,668 + 7,875 + 3,500 + 800 = 16,843 ms for velmorra and
// 6,224 + 2,667 + 5,000 + 800 = 14,691 ms for quimbly. Velmorra names no halfSound, so its test
// goes by the message alone. The fields must keep the order in which Twin declares them.
INSTANTIATE_TEST_SUITE_P(
    Twins, TwinTest,
    testing::Values(
        Twin{.key = "velmorra",
             .showing = SHOWING,
             .showTime = 3 * 1556ms + 3 * 3 * 875ms + 3500ms + 800ms,
             .halfDelay = 3500ms,
             .hearHalves = hear<VelmorraBonusGameMessage, VelmorraBonusGameMessage::Id::moonLeftOrRight>,
             .stepSound = "wolf_x02",
             .stepPlays = 1},
        Twin{.key = "quimbly",
             .showing = SHOWING,
             .showTime = 4 * 1556ms + 3 * 889ms + 5000ms + 800ms,
             .halfDelay = 2000ms,
             .halfSound = "sfxsealr",
             .hearHalves = hear<QuimblyBonusGameMessage, QuimblyBonusGameMessage::Id::sealLeftOrRight>,
             .stepSound = "sfxkiss_short2",
             .stepPlays = 9}));

}  // namespace
}  // namespace quenzy::test
