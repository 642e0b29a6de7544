/*
 * Pins down the arithmetic and the written forms of Credits. What must not compile is checked with
 * concepts and static assertions, so a forbidden conversion or operator breaks the build before a
 * test runs; the tests then cover values, signs, rounding and formatting.
 */
#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Rules/Credits.hpp"

namespace quenzy::test {
namespace {

// Asks only whether the expression compiles, so a refused operator yields false where a direct use
// would stop the build.
template <typename A, typename B>
concept Multiplies = requires(A a, B b) {
    a* b;
};
template <typename A, typename B>
concept Adds = requires(A a, B b) {
    a + b;
};

// An amount and a plain number must not stand in for each other unasked.
static_assert(!std::convertible_to<std::int64_t, Credits>);
static_assert(!std::convertible_to<int, Credits>);
static_assert(!std::convertible_to<Credits, std::int64_t>);
static_assert(!std::equality_comparable_with<Credits, int>);
static_assert(!Adds<Credits, int>);
static_assert(!Multiplies<Credits, Credits>, "an amount times an amount is no amount");
static_assert(!Multiplies<Credits, double>, "a fraction of a credit would be lost silently");
// A bool turns into an int by itself, so allowing int factors is not enough to keep it out.
static_assert(!Multiplies<Credits, bool>);

TEST(Credits, CountsAsItsNumberDoes) {
    constexpr Credits bet{25};
    EXPECT_EQ((bet + Credits{5}).count(), 30);
    EXPECT_EQ((bet - Credits{30}).count(), -5);
    EXPECT_EQ((-bet).count(), -25);
    EXPECT_EQ(bet * 4, Credits{100});
    EXPECT_EQ(4 * bet, Credits{100});
    EXPECT_EQ(Credits{-7} / 2, Credits{-3}) << "rounds towards zero";
    // An amount divided by an amount is a plain number, here how often the bet fits into 100.
    EXPECT_EQ(Credits{100} / bet, 4);
    EXPECT_LT(Credits::zero(), Credits{1});
    EXPECT_EQ(Credits{}, Credits::zero());

    Credits balance{10};
    balance += bet;
    balance -= Credits{5};
    balance *= 2;
    // 10 + 25 - 5 is 30, doubled 60.
    EXPECT_EQ(balance, Credits{60});
}

TEST(Credits, IsWrittenAsItsNumber) {
    EXPECT_EQ(fmt::format("{}", Credits{9'007'199'254'740'991}), "9007199254740991");
    EXPECT_EQ(fmt::format("{}", Credits{-40}), "-40");
    // Width and alignment must reach the number: three digits in a field of six leave three blanks
    // in front.
    EXPECT_EQ(fmt::format("[{:>6}]", Credits{250}), "[   250]");
}

TEST(Credits, IsToldToAPlayerInGroupsOfThree) {
    // The cases sit on both sides of the first comma. INT64_MIN has no positive counterpart in 64
    // bits, so grouping cannot simply negate the count.
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {5200, "5,200"},
        {-1234567, "-1,234,567"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [count, words] : cases) {
        EXPECT_EQ(groupedDigits(Credits{count}), words) << count;
    }
}

}  // namespace
}  // namespace quenzy::test
