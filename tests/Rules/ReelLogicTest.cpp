#include <gmock/gmock.h>

#include "Rules/RulesTestSupport.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;

std::vector<int> numbersOf(const ReelColumn& column) {
    return {column.hidden->num, column.visible[0]->num, column.visible[1]->num, column.visible[2]->num};
}

TEST(ReelLogic, ShowsTheStopInTheMiddleRowAndWrapsAtBothEnds) {
    const TitleRules rules = rulesOf("tarnekh");
    const ReelStrips& strips = rules.reelLogic->regularReels();
    EXPECT_THAT(numbersOf(strips.getStrip(1, 1)), ElementsAre(3, 7, 12, 10));
    EXPECT_THAT(numbersOf(strips.getStrip(1, 2)), ElementsAre(7, 12, 10, 11));
    EXPECT_THAT(numbersOf(strips.getStrip(1, 29)), ElementsAre(10, 3, 7, 12));
    EXPECT_THAT(numbersOf(strips.getStrip(5, 1)), ElementsAre(5, 4, 11, 6));
}

TEST(ReelLogic, OpensOnTheStartOfTheRegularStrips) {
    const TitleRules rules = rulesOf("ostrevin");
    EXPECT_EQ(rules.reelLogic->firstScreen(),
              windowOf(*rules.symbols, "ace ace ten queen queen", "circle ten king ace jack",
                       "ten jack circle fly circle"));
}

TEST(ReelLogic, RefusesStopsThatDoNotFitTheStrips) {
    const TitleRules rules = rulesOf("bravlet");
    const ReelStrips& strips = rules.reelLogic->regularReels();
    EXPECT_THROW((void)strips.finalsAt(std::vector{1, 0, 1}), std::out_of_range);
    EXPECT_THROW((void)strips.finalsAt(std::vector{1, 1, 26}), std::out_of_range);
    EXPECT_THROW((void)strips.finalsAt(std::vector{1, 1}), std::invalid_argument);
    EXPECT_THROW((void)rules.reelLogic->featureReels(), std::logic_error);
}

}  // namespace
}  // namespace quenzy::test
