/*
 * Checks the computed returns of the titles and the command that reports them. The first tests
 * compare computeOdds with fixed percentages or a band, once with rules rebuilt by hand around
 * changed symbols. The others run the command in process through string streams and look at its
 * status, output and errors. A priced line names title, reel set, lines, line bet, multiplier and
 * then one stop for each reel.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "Odds/OddsCommand.hpp"
#include "Odds/TitleOdds.hpp"
#include "Rules/EvaluationLogicLR.hpp"
#include "Rules/RulesTestSupport.hpp"
#include "Titles/Velmorra/Data/SymbolsVelmorra.hpp"
#include "Titles/Velmorra/Data/VelmorraReelLogic.hpp"
#include "Titles/Velmorra/Data/VelmorraWintableDefinition.hpp"

namespace quenzy::test {
namespace {

using testing::HasSubstr;

// Takes the first choice only, which is enough for titles whose bonus offers no alternative.
double percentReturn(const TitleRules& rules) {
    return 100 * computeOdds(rules).choices.front().totalReturn;
}

TEST(Odds, MatchTheIndependentlyCalculatedReturns) {
    // Half a unit in the seventh decimal of a percentage, so the expected figures must hold in
    // every digit written.
    constexpr double LAST_DIGIT = 5e-8;
    EXPECT_NEAR(percentReturn(rulesOf("chezzaro")), 98.0348928, LAST_DIGIT);
    EXPECT_NEAR(percentReturn(rulesOf("bravlet")), 98.304, LAST_DIGIT);
    EXPECT_NEAR(percentReturn(rulesOf("ostrevin")), 98.1549311, LAST_DIGIT);
    EXPECT_NEAR(percentReturn(rulesOf("velmorra")), 42.9034184, LAST_DIGIT);
    EXPECT_NEAR(percentReturn(rulesOf("quimbly")), 42.9034184, LAST_DIGIT);
}

TEST(Odds, StayWithinTheBandForTheTitlesWithADoublingWild) {
    for (const char* key : {"sablinor", "tazzuko", "tarnekh"}) {
        const TitleOdds odds = computeOdds(rulesOf(key));
        // The std::string makes this compare text; two const char* would compare addresses.
        EXPECT_EQ(odds.choices.size(), key == std::string("tarnekh") ? 2U : 1U);
        for (const ChoiceOdds& way : odds.choices) {
            EXPECT_GE(way.totalReturn, 0.96) << key;
            EXPECT_LE(way.totalReturn, 0.985) << key;
        }
    }
    // Three scatters anywhere start the bonus game about once in 138 spins.
    EXPECT_NEAR(computeOdds(rulesOf("tarnekh")).bonusChance, 0.00724, 1e-5);
}

TEST(Odds, OfTheTwinsRiseWhenTheirWildsAreScattersToo) {
    auto symbols = std::make_unique<SymbolsVelmorra>();
    // The flags are changed before anything is built from these symbols, so reels, wins and
    // evaluation all start from the same changed set.
    for (SymbolEntry& symbol : symbols->symbols) {
        symbol.scatter |= symbol.wild;
    }
    TitleRules rules = rulesOf("velmorra");
    rules.reelLogic = std::make_unique<VelmorraReelLogic>(*symbols);
    // Has to come before the evaluation logic, which is given this table.
    rules.wintableDefinition = std::make_unique<VelmorraWintableDefinition>(*symbols);
    rules.evaluationLogic =
        std::make_unique<EvaluationLogicLR>(*rules.winlineLayout, *rules.wintableDefinition, *symbols, 3);
    // Comes last because the lines above still read through the local pointer, which the move
    // leaves null. Moving hands over ownership but not the object's address, so references to the
    // symbols stay valid.
    rules.symbols = std::move(symbols);
    EXPECT_NEAR(percentReturn(rules), 98.457, 5e-4);
}

struct Outcome {
    int status = 0;
    std::string out;
    std::string errors;
};

// Keeps output and errors apart, so a test can demand that one of them is empty.
Outcome runCommand(const std::vector<std::string_view>& arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream errors;
    const int status = runOddsCommand(arguments, in, out, errors);
    return {status, out.str(), errors.str()};
}

TEST(OddsCommand, PricesOneSpinPerLine) {
    const Outcome outcome = runCommand({"--price"},
                                       "bravlet regular 5 10 1 16 1 15\n"
                                       "bravlet regular 1 10 1 1 2 3\n"
                                       "ostrevin feature 1 2 3 5 3 17 1 1\n");
    EXPECT_EQ(outcome.status, 0);
    // An entry lists line, amount, symbol, count, wild multiplier and win code. In the third spin
    // three scatters pay 2 times the bet of 2 times the multiplier 3, which is 12. A spin without
    // wins still gets its line.
    EXPECT_EQ(outcome.out,
              R"({"entries":[[3,80,4,3,1,"341"],[2,200,7,3,1,"371"]],"bonusTrigger":false}
{"entries":[],"bonusTrigger":false}
{"entries":[[-1,12,10,3,1,"3101"],[1,30,1,3,1,"311"]],"bonusTrigger":true}
)");
}

TEST(OddsCommand, AnswersAMisusedCommandLineWithStatusTwo) {
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--bogus"}, {"--json", "--price"}}) {
        const Outcome outcome = runCommand(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("quenzy-odds: .+ \\(see --help\\)\n"));
    }
    for (const std::string_view help : {"--help", "-h"}) {
        EXPECT_THAT(runCommand({help}).out, HasSubstr("Prints each title's exact return"));
    }
}

TEST(OddsCommand, ListsReturnsAndPaytablesAsJson) {
    const Outcome outcome = runCommand({"--json"});
    // The return is a fraction here, not a percentage, and the title must open the output.
    EXPECT_THAT(outcome.out, testing::ContainsRegex(
                                 R"(^\{"chezzaro":\{"returns":\[0\.98034[0-9]+\],"paytable":\{"511":5000,)"));
    // Two returns, one for each choice of the bonus game.
    EXPECT_THAT(outcome.out,
                testing::ContainsRegex(R"("tarnekh":\{"returns":\[[0-9.]+,[0-9.]+\],.*"552":800)"));
}

TEST(OddsCommand, AnswersBadInputWithOneLineAndAFailure) {
    // The complaints cover unknown words, numbers out of range, trailing letters, too few fields
    // and a bet too large for 64 bits.
    for (const auto& [input, complaint] : std::vector<std::pair<std::string, std::string>>{
             {"nosuch regular 5 1 1 1 1 1", "unknown title \"nosuch\""},
             {"bravlet regular 5 1 1 1 26 1", "the stop of reel 2 must be from 1 to 25"},
             {"bravlet regular 5 1 1 1 1 1x", "not \"1x\""},
             {"bravlet regular 5 1 1 1 1", "expected 3 stops, got 2"},
             {"bravlet regular", "expected <title key>"},
             {"bravlet regular 6 1 1 1 1 1", "the lines must be from 1 to 5"},
             {"bravlet regular 5 99999999999999999999 1 1 1 1", "the line bet must be"},
             {"bravlet feature 5 1 1 1 1 1", "no feature games"},
             {"bravlet free 5 1 1 1 1 1", "regular or feature"},
         }) {
        const Outcome outcome = runCommand({"--price"}, input);
        EXPECT_NE(outcome.status, 0) << input;
        EXPECT_EQ(outcome.out, "") << input;
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
        // The single newline ensures that one bad line brings one complaint and no follow-up
        // errors.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << input;
    }
    EXPECT_NE(runCommand({"--jsno"}).status, 0);
}

}  // namespace
}  // namespace quenzy::test
