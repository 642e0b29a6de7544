/*
 * Tests by sampling that reel stops, the gamble and the bonus awards come up with their intended
 * odds. Each outcome is packed into one integer, drawn many times and compared with a table of
 * weights by ChiSquare. One ChiSquare may gather several samples, for instance one for each reel,
 * before a single verdict is asked for. The dice start from a fixed seed.
 */
#include <cmath>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "Rules/DoubleUpLogic.hpp"
#include "Rules/RulesTestSupport.hpp"

namespace quenzy::test {
namespace {

constexpr int DRAWS = 20'000;
constexpr std::uint64_t SEED = 1;

/// How often each value is to come up, in any unit.
using Weights = std::map<std::int64_t, double>;

/// Pearson's test of one or several independent draws against their odds.
class ChiSquare {
public:
    // Adds one sample to the running statistic. The weights need no particular sum, as they are
    // divided by their total: chests weigh 10 together, so the weight 4 expects 8000 of the 20,000
    // draws.
    void sample(const Weights& weights, const std::function<std::int64_t()>& draw) {
        std::map<std::int64_t, int> seen;
        for (int i = 0; i < DRAWS; ++i) {
            ++seen[draw()];
        }
        double totalWeight = 0;
        for (const auto& [value, weight] : weights) {
            totalWeight += weight;
        }
        for (const auto& [value, weight] : weights) {
            const double expected = DRAWS * weight / totalWeight;
            // Reading seen[value] also inserts a zero for a value that was never drawn. After this
            // loop seen therefore holds every weighted value, and a larger size can only come from
            // a value outside the table, so the size check must follow the loop.
            statistic_ += std::pow(seen[value] - expected, 2) / expected;
        }
        EXPECT_EQ(seen.size(), weights.size()) << "drew a value that cannot come up";
        // The number of draws is fixed, so the last count follows from the others and one degree
        // of freedom is lost per sample.
        freedom_ += lastNumber(weights) - 1;
    }

    // Needs at least one sample with two or more values first, since freedom_ is a divisor here.
    // The one degree of freedom of the gamble gives a limit of about 6.59.
    void expectFitAt99Percent() const {
        // Wilson and Hilferty's approximation of the critical value.
        constexpr double Z_99 = 2.3263;
        const double variance = 2 / (9 * freedom_);
        EXPECT_LT(statistic_, freedom_ * std::pow(1 - variance + Z_99 * std::sqrt(variance), 3));
    }

private:
    double statistic_ = 0;
    double freedom_ = 0;
};

// Packs the hidden symbol and the visible ones into two decimal digits each, so 3, 7, 12, 10
// becomes 3071210. Codes stay distinct only while symbol numbers are below 100.
std::int64_t codeOf(const ReelColumn& column) {
    std::int64_t code = column.hidden->num;
    for (const SymbolEntry* symbol : column.visible) {
        code = 100 * code + symbol->num;
    }
    return code;
}

void sampleStops(ChiSquare& test, const ReelStrips& strips, const std::function<Finals()>& draw) {
    for (int reel = 1; reel <= strips.numberOfReels(); ++reel) {
        Weights weights;
        for (int stop = 1; stop <= strips.length(reel); ++stop) {
            // Two stops that show the same four symbols cannot be told apart, so they share one
            // entry with their weights added.
            ++weights[codeOf(strips.getStrip(reel, stop))];
        }
        // Each reel gets its own run of full draws of which only its column is used, so the
        // samples that are added up do not share draws.
        test.sample(weights, [&] { return codeOf(draw().column(reel)); });
    }
}

TEST(Draws, EveryStopIsAsLikelyAsAnyOther) {
    for (const char* key : {"bravlet", "velmorra", "sablinor"}) {
        SCOPED_TRACE(key);
        RepeatableDice dice(SEED);
        const TitleRules rules = rulesOf(key);
        const ReelLogic& reels = *rules.reelLogic;
        ChiSquare test;
        sampleStops(test, reels.regularReels(), [&] { return reels.getRegularFinals(dice); });
        // Must be asked first, because featureReels throws for a title without them.
        if (reels.hasFeatureReels()) {
            sampleStops(test, reels.featureReels(), [&] { return reels.getFeatureFinals(dice); });
        }
        test.expectFitAt99Percent();
    }
}

TEST(Draws, TheGambleDoublesOrLosesWithAnEvenChance) {
    RepeatableDice dice(SEED);
    ChiSquare test;
    // A win of 7 becomes 0 or 14; any other amount fails the size check in sample.
    test.sample({{0, 1}, {14, 1}},
                [&] { return DoubleUpLogic::getDoubleUp(Credits{7}, dice).doubleUpWin.count(); });
    test.expectFitAt99Percent();
}

TEST(Draws, EachBonusKeepsToItsOdds) {
    using enum BonusChoice;
    struct Case {
        const char* title;
        BonusChoice choice;
        Weights weights;
    };
    // Keeps games, multiplier and symbol in separate digits: 13 games at 3 give 130300, and 10
    // games at 1 with symbol 9 give 100109. The multiplier and the symbol must stay below 100.
    const auto award = [](int games, int multiplier, int symbol = 0) -> std::int64_t {
        return 10'000 * games + 100 * multiplier + symbol;
    };
    const Weights multipliers{{award(0, 3), 1}, {award(0, 4), 1}, {award(0, 5), 1}, {award(0, 6), 1},
                              {award(0, 7), 1}, {award(0, 8), 1}, {award(0, 10), 1}};
    const Weights chests{
        {award(10, 2), 4}, {award(15, 2), 3}, {award(20, 2), 1}, {award(25, 2), 1}, {award(30, 2), 1}};
    const Weights fruit{
        {award(10, 2), 1}, {award(15, 2), 1}, {award(20, 2), 1}, {award(25, 2), 1}, {award(30, 2), 1}};
    // The weights add up to 40, so 20 games are expected in half of the draws and 13 games in 500
    // of 20,000.
    const Weights moreGames{{award(13, 3), 1}, {award(14, 3), 1}, {award(15, 3), 1},  {award(16, 3), 1},
                            {award(17, 3), 1}, {award(18, 3), 5}, {award(19, 3), 10}, {award(20, 3), 20}};
    const Weights higherMultiplier{
        {award(14, 2), 1}, {award(14, 3), 1}, {award(14, 4), 1}, {award(14, 5), 3}};
    Weights cylinder;
    for (int symbol = 1; symbol <= 9; ++symbol) {
        cylinder[award(10, 1, symbol)] = 1;
    }

    for (const Case& bonus : std::vector<Case>{
             {"velmorra", FirstAward, multipliers},
             {"quimbly", FirstAward, multipliers},
             {"sablinor", FirstAward, chests},
             {"sablinor", Retrigger, chests},
             {"tazzuko", FirstAward, fruit},
             {"tazzuko", Retrigger, fruit},
             {"ostrevin", FirstAward, cylinder},
             {"tarnekh", MoreGames, moreGames},
             {"tarnekh", HigherMultiplier, higherMultiplier},
         }) {
        SCOPED_TRACE(bonus.title);
        RepeatableDice dice(SEED);
        const TitleRules rules = rulesOf(bonus.title);
        ChiSquare test;
        test.sample(bonus.weights, [&] {
            const BonusResult result = rules.bonusLogic->getBonusGameResult(bonus.choice, dice);
            return award(result.featureGamesWon, result.featureMultiplier, result.featureSymbol.value_or(0));
        });
        test.expectFitAt99Percent();
    }
}

}  // namespace
}  // namespace quenzy::test
