#include <gmock/gmock.h>

#include "Rules/RulesTestSupport.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;

TEST(EvaluationLogic, PricesALine) {
    struct Case {
        const char* title;
        const char* line;
        const char* wins;
    };
    // Wilds double a run once, however many take part: horus with two wilds still has multiplier
    // 2. Two barges pay 2, so a wild and a barge pay 4. A run of wilds alone keeps multiplier 1.
    for (const auto& [title, line, wins] : std::vector<Case>{
             {"tarnekh", "horus horus horus king king", "1:351=20"},
             {"tarnekh", "king horus horus horus horus", ""},
             {"tarnekh", "scatter horus horus horus horus", ""},
             {"tarnekh", "barge barge scatter barge barge", "1:231=2"},
             {"tarnekh", "horus tarnekh horus tarnekh horus", "1:552=800"},
             {"tarnekh", "tarnekh barge king king king", "1:232=4"},
             // Leading wilds pay as themselves when that is worth as much or more.
             {"tarnekh", "tarnekh tarnekh horus horus king", "1:452=200"},
             {"tarnekh", "tarnekh tarnekh nine king king", "1:2121=10"},
             {"tarnekh", "tarnekh tarnekh queen king king", "1:2121=10"},  // a tie with 3102
             {"tarnekh", "tarnekh tarnekh tarnekh tarnekh barge", "1:4121=2500"},
             {"tarnekh", "tarnekh tarnekh scatter barge barge", "1:2121=10"},
             {"tarnekh", "tarnekh tarnekh tarnekh tarnekh tarnekh", "1:5121=10000"},
             // Ostrevin's scatter is its wild too.
             {"ostrevin", "scatter mona scatter king king", "1:391=100"},
             {"ostrevin", "scatter scatter scatter jack king", "-1:3101=2 1:421=25"},
             {"ostrevin", "scatter scatter scatter scatter scatter", "-1:5101=200"},
         }) {
        // The rules are built before the window, since the window is made from their symbols.
        const TitleRules rules = rulesOf(title);
        EXPECT_EQ(winsOf(rules.evaluationLogic->getGameResult(1, Credits{1}, windowOf(*rules.symbols, line))),
                  wins)
            << line;
    }
}

TEST(EvaluationLogic, PaysThePlayedLinesAndTheScattersSmallestFirst) {
    const TitleRules rules = rulesOf("chezzaro");
    const Finals finals = windowOf(*rules.symbols, "plum scatter lemon scatter plum",
                                   "seven seven seven seven seven", "cherry cherry scatter melon grape");
    const Evaluation& evaluation = *rules.evaluationLogic;
    // Three scatters pay 2 for each credit of the whole bet: two lines at 2 give 8, and three
    // lines give 12 below. The sevens pay 5000 times the line bet alone.
    EXPECT_EQ(winsOf(evaluation.getGameResult(2, Credits{2}, finals)), "-1:381=8 1:511=10000");
    EXPECT_EQ(winsOf(evaluation.getGameResult(3, Credits{2}, finals)), "3:271=10 -1:381=12 1:511=10000");
    // The last argument triples every win; the multiplier inside the code stays 1.
    EXPECT_EQ(winsOf(evaluation.getGameResult(3, Credits{2}, finals, 3)), "3:271=30 -1:381=36 1:511=30000");
    // 5000 times a million plus 2 million for the scatters, more than 32 bits can hold.
    EXPECT_EQ(evaluation.getGameResult(1, Credits{1'000'000}, finals).totalWin(), Credits{5'002'000'000});
}

TEST(EvaluationLogic, PaysTwoScattersButTriggersOnlyOnThree) {
    const TitleRules rules = rulesOf("sablinor");
    const auto spin = [&](const char* line) {
        return rules.evaluationLogic->getGameResult(1, Credits{1}, windowOf(*rules.symbols, line));
    };

    const GameResult one = spin("ace scatter king queen jack");
    // One scatter leaves no trace: no win, no animation and no trigger.
    EXPECT_TRUE(one.entries.empty() && !one.aniMatrix && !one.bonusTrigger);

    const GameResult two = spin("ace scatter king scatter jack");
    EXPECT_EQ(winsOf(two), "-1:291=2");
    EXPECT_FALSE(two.bonusTrigger);

    const GameResult three = spin("ace scatter king scatter scatter");
    EXPECT_TRUE(three.bonusTrigger);
    EXPECT_EQ(animatedCellsOf(three), "...../.F.FF/.....");
}

TEST(EvaluationLogic, AnimatesTheBiggestWinAndStillTellsWhereTheScattersAre) {
    const TitleRules rules = rulesOf("sablinor");
    const Finals finals = windowOf(*rules.symbols, "horse ace scatter king scatter",
                                   "scatter shark queen horse jack", "ten king horse ace nine");
    const GameResult result = rules.evaluationLogic->getGameResult(4, Credits{1}, finals);

    EXPECT_EQ(winsOf(result), "-1:391=20 4:4132=200");
    EXPECT_EQ(animatedCellsOf(result), "2..../.2.2./..2..");
    // The wild keeps its own picture in its cell, while the sound belongs to the symbol that won.
    EXPECT_EQ(result.aniMatrix->at({2, 2})->symbol->key, "shark");
    EXPECT_EQ(result.aniMatrix->audio, rules.symbols->symbolMap("horse").audio);
    // The scatters lost to the bigger win and are not animated, yet their cells are still reported
    // as reel and row.
    EXPECT_THAT(result.scatterCells, ElementsAre(ReelCell{1, 2}, ReelCell{3, 1}, ReelCell{5, 1}));
}

TEST(EvaluationLogic, PricesThreeReels) {
    const TitleRules rules = rulesOf("bravlet");
    const Finals finals = rules.reelLogic->regularReels().finalsAt(std::vector{16, 1, 15});
    EXPECT_EQ(winsOf(rules.evaluationLogic->getGameResult(5, Credits{10}, finals)), "3:341=80 2:371=200");
}

}  // namespace
}  // namespace quenzy::test
