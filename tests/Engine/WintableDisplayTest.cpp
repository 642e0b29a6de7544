/*
 * Builds the paytable on its page and checks the values as texts and the win markers as pictures,
 * by where they stand. A bet and a feature's multiplier go in, and the display works out the
 * values from both; markers are added by symbol and count and stay until they are cleared.
 */
#include "Engine/GameCore/WintableDisplay.hpp"
#include "Engine/TitlePageFixture.hpp"

namespace quenzy::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class WintableDisplayTest : public TitlePageFixture {
protected:
    // Moves the pages by 600 so that the paytable comes into sight, as the helpers find only nodes
    // in sight.
    WintableDisplayTest() { pages.getDG()->setY(600); }

    /// The value whose right edge has its middle at this point of the paytable page.
    static std::string valueAt(Vec2 point) {
        for (const auto& node : nodesInSight()) {
            const Rect box = node->bounds();
            // The right edge is what must hold when a value gains or loses digits, so a value that
            // has slipped is not found and yields an empty string.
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
    display.updateBet({25, Credits{1}});
    EXPECT_THAT(platform.texts(), IsEmpty());
    display.setVisible();
    EXPECT_THAT(platform.texts(), SizeIs(25));
    EXPECT_THAT(fiveSevensAndScatters(), Pair("5000", "2500"));

    display.updateBet({3, Credits{1}});
    // Five sevens pay 5000 times the line bet, whatever the number of lines. The scatters pay 100
    // times the total bet: 2500 for 25 credits, 300 for 3.
    EXPECT_THAT(fiveSevensAndScatters(), Pair("5000", "300"));
    display.updateBet({3, Credits{100}});
    EXPECT_THAT(fiveSevensAndScatters(), Pair("500000", "30000"));

    display.setFeatureMulti(3);
    // The second multiplier replaces the first: 500000 becomes 1000000, and not six times as much.
    display.setFeatureMulti(2);
    EXPECT_THAT(fiveSevensAndScatters(), Pair("1000000", "60000"));
    display.setOriginalWintableValues();
    EXPECT_THAT(fiveSevensAndScatters(), Pair("500000", "30000"));
}

TEST_F(WintableDisplayTest, MarkersPileUpBesideHiddenValuesUntilTheyAreCleared) {
    const PayId threeMelons{.count = 3, .symbol = symbol('m').num};
    const PayId unpaid{.count = 2, .symbol = symbol('m').num};
    // Three melons are named twice and give two markers. Two melons pay nothing and are passed
    // over.
    display.showAllWinMarker(std::array{threeMelons, unpaid, threeMelons});
    // Hides the values but not the markers.
    display.setInvisible();
    ASSERT_THAT(inSight("marker"), SizeIs(2));
    const Rect marker = inSight("marker").front()->bounds();
    EXPECT_EQ((Vec2{marker.right(), marker.centre().y}), (Vec2{789, -410}));

    display.clearWin();
    EXPECT_THAT(inSight("marker"), IsEmpty());
}

TEST_F(WintableDisplayTest, AStyleCanStandItsValuesOnTheirPointsAndGiveEachColumnItsOwnMarker) {
    struct TwoColumns : WintableDefinition {
        TwoColumns(const SymbolSet& symbols, const WintableStyle& style)
            : WintableDefinition(symbols, style) {
            // The point of the row is x 380 and y -400; five sevens pay 200 here, shown as 200000
            // at a line bet of 1000.
            addRows({"seven"}, 380, {{200, -400}});
            addRows({"melon", "grape"}, 750, {{8, -300}});
        }
    };
    const TwoColumns definition(
        symbols, {.fontSize = 52,
                  .valueWidth = 100,
                  .valuesStandOnY = true,
                  .markerBoxes = {{"frame", 600, {-218, -75}}, {"frameScatter", 800, {-196, -65}}}});
    WintableDisplay other(pages.backgroundDG(), symbols, definition);
    other.updateBet({5, Credits{1000}});
    other.setVisible();
    const Rect value = platform.findText("200000")->bounds();
    // With valuesStandOnY the bottom edge is on the point, where the default puts the middle.
    EXPECT_NEAR((Vec2{value.right(), value.bottom()} - Vec2{380, -400}).length(), 0, 0.01);
    EXPECT_LE(value.width, 100);

    other.showSingleWinMarker({.count = 5, .symbol = symbol('7').num});
    other.showSingleWinMarker({.count = 5, .symbol = symbol('g').num});
    // The marker's corner is the value's point plus the offset of its box: 380 - 218 = 162 and
    // -400 - 75 = -475. The second column uses the second box, 750 - 196 = 554 and -300 - 65 =
    // -365.
    EXPECT_EQ(inSight("frame.png").at(0)->bounds().topLeft(), (Vec2{162, -475}));
    EXPECT_EQ(inSight("frameRed").at(0)->bounds().topLeft(), (Vec2{554, -365}));
}

}  // namespace
}  // namespace quenzy::test
