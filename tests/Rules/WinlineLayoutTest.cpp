/*
 * Reads paylines out of a small hand-made window, from both ends and with reels masked out, and
 * checks that the built-in lines are distinct and stay within the visible rows.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Rules/RulesTestSupport.hpp"

namespace quenzy::test {
namespace {

std::string keysOf(const LineSymbols& symbols) {
    std::string keys;
    for (int place = 1; place <= symbols.size(); ++place) {
        keys += symbols.at(place).key + ' ';
    }
    return keys;
}

TEST(WinlineLayout, ReadsALineFromEitherEnd) {
    const TitleRules rules = rulesOf("tarnekh");
    const Finals finals =
        windowOf(*rules.symbols, "ten ten ten king ten", "ace ten queen ten jack", "ten nine ten ten ten");
    EXPECT_EQ(keysOf(WinlineLayout().getSymbols(21, finals)), "ace nine queen king jack ");
    EXPECT_EQ(keysOf(WinlineLayout().getSymbols(21, finals, PayDirection::FromRight)),
              "jack king queen nine ace ");

    // A reel left out of the mask gives nothing, and the reels after it move up.
    const auto masked = [&](const std::vector<bool>& mask, PayDirection direction) {
        std::string keys;
        for (const SymbolEntry* symbol : WinlineLayout().getSymbols(21, finals, mask, direction)) {
            keys += symbol->key + ' ';
        }
        return keys;
    };
    EXPECT_EQ(masked({true, false, true, true, false}, PayDirection::FromLeft), "ace queen king ");
    // The mask goes by reel from the left in both directions. Counted from the right, it would
    // give jack, queen, nine.
    EXPECT_EQ(masked({true, false, true, true, false}, PayDirection::FromRight), "king queen ace ");
    EXPECT_THROW((void)masked({true, true}, PayDirection::FromLeft), std::invalid_argument);
}

TEST(WinlineLayout, HasThirtyDifferentLinesWithinTheWindow) {
    const WinlineLayout layout;
    EXPECT_EQ(layout.getAllWinlines().size(), 30U);
    for (const Winline& line : layout.getAllWinlines()) {
        // Each line finds itself, so 1 means no duplicate.
        EXPECT_EQ(std::ranges::count(layout.getAllWinlines(), line), 1);
        for (int reel = 1; reel <= MAX_REELS; ++reel) {
            EXPECT_TRUE(line.row(reel) >= 1 && line.row(reel) <= VISIBLE_ROWS);
        }
    }
    // Lines are numbered from 1, so 0 and 31 lie just outside.
    EXPECT_THROW((void)layout.getWinline(0), std::out_of_range);
    EXPECT_THROW((void)layout.getWinline(31), std::out_of_range);
}

}  // namespace
}  // namespace quenzy::test
