#include <gmock/gmock.h>

#include "Rules/RulesTestSupport.hpp"

namespace quenzy::test {
namespace {

using enum BonusChoice;
using testing::StrEq;
using testing::ThrowsMessage;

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
        for (int series = 0; series < 2; ++series) {
            const BonusResult first = bonus.getBonusGameResult(bonus.choices().back(), dice);
            expectGames(bonus, 1, 3, first.featureMultiplier);
            const BonusResult more = bonus.getBonusGameResult(Retrigger, dice);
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
        EXPECT_EQ(bonus.getBonusGameResult(Retrigger, dice), first);
        EXPECT_EQ(bonus.getBonusGameResult(Retrigger, dice), first);
    }
    EXPECT_THAT([&] { bonus.getBonusGameResult(FirstAward, dice); },
                ThrowsMessage<std::invalid_argument>(StrEq("unknown choice?")));
}

}  // namespace
}  // namespace quenzy::test
