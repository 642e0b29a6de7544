/*
 * Checks how reel strips turn stops into columns of one hidden and three visible symbols. Stops
 * count from 1 and strips are closed loops, so a column near an end takes symbols from the other
 * end. Further tests cover the opening screen, rules that the strips of all titles must keep, and
 * the errors for stops or reel sets that do not exist.
 */
#include <gmock/gmock.h>

#include "Rules/RulesTestSupport.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;

// Lists the hidden symbol first and then the visible ones from top to bottom, which is their order
// along the strip.
std::vector<int> numbersOf(const ReelColumn& column) {
    return {column.hidden->num, column.visible[0]->num, column.visible[1]->num, column.visible[2]->num};
}

TEST(ReelLogic, ShowsTheStopInTheMiddleRowAndWrapsAtBothEnds) {
    const TitleRules rules = rulesOf("tarnekh");
    const ReelStrips& strips = rules.reelLogic->regularReels();
    // Symbol 12 is stop 1 in the middle row; 7 and 3 above it come from the end of the strip.
    EXPECT_THAT(numbersOf(strips.getStrip(1, 1)), ElementsAre(3, 7, 12, 10));
    EXPECT_THAT(numbersOf(strips.getStrip(1, 2)), ElementsAre(7, 12, 10, 11));
    // The last stop shows the other side of the same seam: 7 is stop 29, and stop 1 with its 12
    // follows below.
    EXPECT_THAT(numbersOf(strips.getStrip(1, 29)), ElementsAre(10, 3, 7, 12));
    EXPECT_THAT(numbersOf(strips.getStrip(5, 1)), ElementsAre(5, 4, 11, 6));
}

TEST(ReelLogic, OpensOnTheStartOfTheRegularStrips) {
    const TitleRules rules = rulesOf("ostrevin");
    EXPECT_EQ(rules.reelLogic->firstScreen(),
              windowOf(*rules.symbols, "ace ace ten queen queen", "circle ten king ace jack",
                       "ten jack circle fly circle"));
}

/// Each title's strips are laid out so that a reel never shows two scatters, and those of the titles with
/// feature games never put one symbol at two neighbouring stops.
TEST(ReelLogic, NoReelShowsTwoScattersOrTwoNeighboursAlike) {
    for (const TitleData& title : allTitleData()) {
        const TitleRules rules = title.makeRules();
        const bool featureTitle = rules.reelLogic->hasFeatureReels();
        // Holds pointers to strips owned by the rules, which therefore have to outlive this list.
        std::vector<const ReelStrips*> sets{&rules.reelLogic->regularReels()};
        if (featureTitle) {
            sets.push_back(&rules.reelLogic->featureReels());
        }
        for (const ReelStrips* strips : sets) {
            for (int reel = 1; reel <= strips->numberOfReels(); ++reel) {
                SCOPED_TRACE(std::string(title.key) + " reel " + std::to_string(reel));
                // A column spans four stops, so a shorter strip would show one stop twice.
                EXPECT_GE(strips->length(reel), 4);
                for (int stop = 1; stop <= strips->length(reel); ++stop) {
                    const ReelColumn& column = strips->getStrip(reel, stop);
                    EXPECT_LE(std::ranges::count_if(column.visible, &SymbolEntry::scatter), 1) << stop;
                    // Looking at the middle and bottom rows for every stop covers each
                    // neighbouring pair once, including last and first. Symbols are compared by
                    // address.
                    EXPECT_TRUE(!featureTitle || column.visible[1] != column.visible[2]) << stop;
                }
            }
        }
    }
}

TEST(ReelLogic, RefusesStopsThatDoNotFitTheStrips) {
    const TitleRules rules = rulesOf("bravlet");
    const ReelStrips& strips = rules.reelLogic->regularReels();
    // Stop 0 is refused as well as 26 on a strip of 25, since counting starts at 1.
    EXPECT_THROW((void)strips.finalsAt(std::vector{1, 0, 1}), std::out_of_range);
    EXPECT_THROW((void)strips.finalsAt(std::vector{1, 1, 26}), std::out_of_range);
    // A wrong number of stops is a different error from a stop out of range: two are given for
    // three reels.
    EXPECT_THROW((void)strips.finalsAt(std::vector{1, 1}), std::invalid_argument);
    EXPECT_THROW((void)rules.reelLogic->featureReels(), std::logic_error);
}

}  // namespace
}  // namespace quenzy::test
