/*
 * Checks on one ostrevin window which symbols findExpansion lets expand: a symbol counts once for
 * each reel that shows it, wherever the reels lie, and scatters do not fill in.
 */
#include <gmock/gmock.h>

#include "Rules/Expansion.hpp"
#include "Rules/RulesTestSupport.hpp"

namespace quenzy::test {
namespace {

TEST(Expansion, CountsReelsAnywhereButNoWilds) {
    const TitleRules rules = rulesOf("ostrevin");
    const Finals finals = windowOf(*rules.symbols, "mona queen scatter ten king", "ten ace queen jack mona",
                                   "mona ten jack scatter ace");
    const auto expand = [&](const char* key) {
        return findExpansion(finals, rules.symbols->symbolMap(key).num, *rules.wintableDefinition);
    };

    // Reel 1 shows mona twice but is listed once, and the scatters on reels 3 and 4 add nothing.
    EXPECT_THAT(expand("mona").value().reels, testing::ElementsAre(1, 5));
    EXPECT_EQ(expand("mona").value().betMulti, 10);
    EXPECT_EQ(expand("ten").value().betMulti, 5);
    EXPECT_FALSE(expand("queen")) << "a card symbol needs three reels";
    EXPECT_FALSE(expand("boat"));
}

}  // namespace
}  // namespace quenzy::test
