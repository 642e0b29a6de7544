#include <gtest/gtest.h>

#include "Rules/SortResults.hpp"

namespace quenzy::test {
namespace {

/// Names the wins A, B, C and so on, and returns the names in sorted order.
std::string sorted(const std::vector<std::int64_t>& wins) {
    std::vector<WinEntry> entries;
    for (const std::int64_t win : wins) {
        entries.push_back({.winline = lastNumber(entries), .win = Credits{win}});
    }
    sortResults(entries);
    std::string names;
    for (const WinEntry& entry : entries) {
        names += static_cast<char>('A' + entry.winline);
    }
    return names;
}

TEST(SortResults, LeavesEqualWinsInTheOrderThatThePresentationReliesOn) {
    EXPECT_EQ(sorted({10, 5, 5}), "CBA");
    EXPECT_EQ(sorted({5, 5, 10}), "ABC");
    EXPECT_EQ(sorted({5, 10, 5}), "ACB");
    EXPECT_EQ(sorted({5, 5, 5, 5}), "ABCD");
    EXPECT_EQ(sorted({20, 10, 5, 20, 5, 10}), "ECBFAD");
    EXPECT_EQ(sorted({}), "");
}

}  // namespace
}  // namespace quenzy::test
