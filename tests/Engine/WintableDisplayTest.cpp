#include "Engine/GameCore/WintableDisplay.hpp"
#include "Engine/TitlePageFixture.hpp"

namespace quenzy::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class WintableDisplayTest : public TitlePageFixture {
protected:
    WintableDisplayTest() { pages.getDG()->setY(600); }

    /// The value whose right edge has its middle at this point of the paytable page.
    static std::string valueAt(Vec2 point) {
        for (const auto& node : nodesInSight()) {
            const Rect box = node->bounds();
            if (textOf(*node) && (Vec2{box.right(), box.centre().y} - point).length() < 0.01F) {
                return *textOf(*node);
            }
        }
        return "";
    }

    static std::pair<std::string, std::string> fiveSevensAndScatters() {
        return {valueAt({355, -519}), valueAt({779, -117})};
    }

    WintableDisplay display{pages.backgroundDG(), symbols, *rules.wintableDefinition};
};

TEST_F(WintableDisplayTest, ValuesFollowTheBetAndTheFeaturesMultiplierAndStayAligned) {
    using testing::Pair;
    display.updateBet(25, 1);
    EXPECT_THAT(platform.texts(), IsEmpty());
    display.setVisible();
    EXPECT_THAT(platform.texts(), SizeIs(25));
    EXPECT_THAT(fiveSevensAndScatters(), Pair("5000", "2500"));

    display.updateBet(3, 1);
    EXPECT_THAT(fiveSevensAndScatters(), Pair("5000", "300"));
    display.updateBet(3, 100);
    EXPECT_THAT(fiveSevensAndScatters(), Pair("500000", "30000"));

    display.setFeatureMulti(3);
    display.setFeatureMulti(2);
    EXPECT_THAT(fiveSevensAndScatters(), Pair("1000000", "60000"));
    display.setOriginalWintableValues();
    EXPECT_THAT(fiveSevensAndScatters(), Pair("500000", "30000"));
}

TEST_F(WintableDisplayTest, MarkersPileUpBesideHiddenValuesUntilTheyAreCleared) {
    const PayId threeMelons{.count = 3, .symbol = symbol('m').num};
    const PayId unpaid{.count = 2, .symbol = symbol('m').num};
    display.showAllWinMarker(std::array{threeMelons, unpaid, threeMelons});
    display.setInvisible();
    ASSERT_THAT(inSight("marker"), SizeIs(2));
    const Rect marker = inSight("marker").front()->bounds();
    EXPECT_EQ((Vec2{marker.right(), marker.centre().y}), (Vec2{789, -410}));

    display.clearWin();
    EXPECT_THAT(inSight("marker"), IsEmpty());
}

}  // namespace
}  // namespace quenzy::test
