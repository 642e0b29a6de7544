/*
 * Checks the bonus games of several titles: how many feature games an award brings, how those
 * games are numbered and where a series ends. getBonusGameResult opens or extends a series, and
 * getCurrentFeatureGame then uses up one game per call. The bonus logic so keeps state between
 * calls, and the order of awards and games matters. The dice are passed in, either seeded or with
 * their rolls written out.
 */
#include <gmock/gmock.h>

#include "Rules/RulesTestSupport.hpp"

namespace quenzy::test {
namespace {

using enum BonusChoice;
using testing::StrEq;
using testing::ThrowsMessage;

// Plays the games as it checks them: each call moves the series on by one, so an extra call would
// shift the numbers of all later games.
void expectGames(BonusLogic& bonus, int first, int last, int multiplier) {
    for (int game = first; game <= last; ++game) {
        const GameResult result = bonus.getCurrentFeatureGame({});
        EXPECT_EQ(result.featureGame, game);
        EXPECT_EQ(result.featureMulti, multiplier);
    }
}

TEST(BonusLogic, NumbersTheGamesOfASeriesAcrossARetriggerAndNoFurther) {
    RepeatableDice dice(1);
    for (const char* key : {"sablinor", "tazzuko", "ostrevin", "tarnekh"}) {
        SCOPED_TRACE(key);
        const TitleRules rules = rulesOf(key);
        BonusLogic& bonus = *rules.bonusLogic;
        // The second round shows that a new choice counts from game 1 again after a series was
        // played to its end.
        for (int series = 0; series < 2; ++series) {
            const BonusResult first = bonus.getBonusGameResult(bonus.choices().back(), dice);
            expectGames(bonus, 1, 3, first.featureMultiplier);
            const BonusResult more = bonus.getBonusGameResult(Retrigger, dice);
            // Three games are already played, so the retrigger must go on with game 4 and keep the
            // multiplier of the first award.
            expectGames(bonus, 4, first.featureGamesWon + more.featureGamesWon, first.featureMultiplier);

            EXPECT_FALSE(more.featureSymbol);
            EXPECT_THAT(
                [&] { bonus.getCurrentFeatureGame({}); },
                ThrowsMessage<std::logic_error>(StrEq("error in game logic? feature games exceeded")));
        }
    }
}

TEST(BonusLogic, TarnekhRepeatsItsFirstAwardAndInsistsOnAChoice) {
    RepeatableDice dice(1);
    const TitleRules rules = rulesOf("tarnekh");
    BonusLogic& bonus = *rules.bonusLogic;
    for (const BonusChoice choice : {MoreGames, HigherMultiplier, MoreGames, HigherMultiplier}) {
        const BonusResult first = bonus.getBonusGameResult(choice, dice);
        // Rolling anew could give another award, so equality twice in a row shows that the last
        // choice is remembered.
        EXPECT_EQ(bonus.getBonusGameResult(Retrigger, dice), first);
        EXPECT_EQ(bonus.getBonusGameResult(Retrigger, dice), first);
    }
    EXPECT_THAT([&] { bonus.getBonusGameResult(FirstAward, dice); },
                ThrowsMessage<std::invalid_argument>(StrEq("unknown choice?")));
}

/// Rolls the numbers that it is given, in turn.
class ScriptedDice final : public Dice {
public:
    explicit ScriptedDice(std::vector<int> rolls) : rolls_(std::move(rolls)) {}

    int roll(int low, int high) override {
        // The increment comes first because the numbering starts at 1; next_ is thus also the
        // count of rolls so far.
        const int rolled = numbered(rolls_, ++next_);
        EXPECT_TRUE(rolled >= low && rolled <= high) << rolled << " is not from " << low << " to " << high;
        return rolled;
    }
    [[nodiscard]] int rolls() const { return next_; }

private:
    std::vector<int> rolls_;
    int next_ = 0;
};

TEST(BonusLogic, TazzukoAwardsTheFirstValueItsDrawsUncoverAThirdTime) {
    const TitleRules rules = rulesOf("tazzuko");
    // Each of the 15 cells hides one of the five awards 10, 15, 20, 25, 30 in turn.
    for (const auto& [rolls, games] : std::vector<std::pair<std::vector<int>, int>>{
             {{2, 7, 1, 6, 15, 12}, 15},
             {{1, 1, 2, 2, 1}, 10},
             {{5, 10, 4, 9, 13, 15}, 30},
         }) {
        // The first script uncovers 15, 15, 10, 10, 30 and 15, so 15 wins on the sixth roll. In
        // the second, cell 1 comes up three times and counts each time.
        ScriptedDice dice(rolls);
        const BonusResult award = rules.bonusLogic->getBonusGameResult(FirstAward, dice);
        EXPECT_EQ(award.featureGamesWon, games);
        EXPECT_EQ(award.featureMultiplier, 2);
        // Every scripted roll must be used, which shows that the draw stops at the third match and
        // not before.
        EXPECT_EQ(dice.rolls(), lastNumber(rolls));
    }
}

}  // namespace
}  // namespace quenzy::test
