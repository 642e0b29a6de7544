/*
 * Covers the evaluation that pays lines from the left and from the right, with velmorra as the
 * title. The fixture spins one line at a bet of 1, so amounts equal the paytable's. In the win
 * strings the line comes first, with < for a run from the right and -1 for scatters; then the
 * count, symbol number and multiplier run together, and the amount follows.
 */
#include <gmock/gmock.h>

#include "Rules/RulesTestSupport.hpp"

namespace quenzy::test {
namespace {

using testing::ElementsAre;

class BothWays : public testing::Test {
protected:
    // The line under test is the middle row. The other rows are filled with tens, which keeps them
    // out of the way unless a test passes its own top row.
    [[nodiscard]] GameResult spin(const char* line, const char* top = "ten ten ten ten ten") const {
        return rules_.evaluationLogic->getGameResult(
            1, Credits{1}, windowOf(*rules_.symbols, top, line, "ten ten ten ten ten"));
    }

private:
    TitleRules rules_ = rulesOf("velmorra");
};

TEST_F(BothWays, PricesALineFromEachEnd) {
    EXPECT_EQ(winsOf(spin("web web web cat cat")), "1<:241=2 1:371=8");
    // A run over all five reels is the same from both ends and pays once.
    EXPECT_EQ(winsOf(spin("web web web web web")), "1:571=120");
    EXPECT_EQ(winsOf(spin("web web warewolf web moonr")), "1:571=120");
    // The wild in the middle serves both runs: three webs from the right and three cats from the
    // left.
    EXPECT_EQ(winsOf(spin("cat cat warewolf web web")), "1<:371=8 1:341=20");
    EXPECT_EQ(winsOf(spin("cat cat scatter web web")), "1:241=2");
}

TEST_F(BothWays, StartsNoRunOnAPlainWild) {
    EXPECT_EQ(winsOf(spin("moonl cat cat cat web")), "");
    // From the right the run starts on a cat, so the moonl at its far end may complete five.
    EXPECT_EQ(winsOf(spin("moonl cat cat cat cat")), "1<:541=800");
}

TEST_F(BothWays, PaysScattersOnlyOnNeighbouringReelsFromAnEnd) {
    EXPECT_EQ(winsOf(spin("scatter scatter king scatter queen")), "");
    EXPECT_EQ(winsOf(spin("king scatter scatter scatter queen")), "");

    // Counting from the right finds reels 5, 4 and 3; reel 2 has none, so the scatter on reel 1
    // stays out. The cells are listed in that counting order.
    const GameResult result = spin("scatter king scatter queen scatter", "ten ten ten scatter ten");
    EXPECT_EQ(winsOf(result), "-1:321=2");
    EXPECT_THAT(result.scatterCells, ElementsAre(ReelCell{5, 2}, ReelCell{4, 1}, ReelCell{3, 2}));
    EXPECT_EQ(animatedCellsOf(result), "...F./..F.F/.....");
}

TEST_F(BothWays, TriggersOnBothHalvesAndAnimatesThemWithTheWin) {
    const GameResult noWin = spin("king queen jack king queen", "moonl ten ten ten moonr");
    EXPECT_TRUE(noWin.bonusTrigger);
    // A trigger alone brings no animation; the halves are animated only along with a win.
    EXPECT_FALSE(noWin.aniMatrix);

    const GameResult win = spin("king queen jack cat cat", "moonl ten ten ten moonr");
    EXPECT_EQ(animatedCellsOf(win), "1...1/...11/.....");

    EXPECT_FALSE(spin("king queen jack cat cat", "moonl ten ten ten ten").bonusTrigger);
}

TEST_F(BothWays, AsksForTheSpecialAnimationOfALoneHalfInTheBiggestWin) {
    const auto special = [](const GameResult& result) { return result.aniMatrix.value().specialAnimation; };
    EXPECT_EQ(special(spin("moonl cat cat cat cat")), SpecialAnimation::Left);
    EXPECT_EQ(special(spin("cat cat cat cat moonr")), SpecialAnimation::Right);
    // The moonr lies outside the winning three cats.
    EXPECT_EQ(special(spin("cat cat cat king moonr")), SpecialAnimation::None);
    // With the second half in the top row the moonl is no longer alone.
    EXPECT_EQ(special(spin("moonl cat cat cat cat", "ten ten ten ten moonr")), SpecialAnimation::None);
}

}  // namespace
}  // namespace quenzy::test
