#include <array>

#include <gmock/gmock.h>

#include "Soak/Soak.hpp"

namespace quenzy::soak {
namespace {

using namespace testing;

/// Seeds whose players took every detour within a short game when last looked at. Which ones do changes
/// whenever the game's draws or timings do, so the first of them that still does is played.
constexpr std::array<std::uint64_t, 8> DETOUR_SEEDS{7, 8, 9, 11, 14, 15, 18, 20};

SoakReport soak(std::uint64_t seed, double minutes, Fault plant = Fault::None) {
    return Soak({.seed = seed, .minutes = minutes, .plant = plant}).run();
}

TEST(SoakTest, ASeedReplaysExactly) {
    const SoakReport first = soak(5, 4);
    const SoakReport second = soak(5, 4);
    EXPECT_EQ(first.summary(5), second.summary(5));
    EXPECT_EQ(first.findings, second.findings);
    EXPECT_EQ(first.statesReached, second.statesReached);
    EXPECT_EQ(first.optionsPlayed, second.optionsPlayed);
    EXPECT_GT(first.spins, 0);
    EXPECT_NE(first.summary(5), soak(6, 4).summary(6));
}

// The lobby shows neither a tile for Tazzuko nor the casino finder's button, and the voucher form is two
// overlays deep: the soak goes to all three on purpose, and comes back from each to rest.
TEST(SoakTest, ReachesWhatTheLobbyHides) {
    const auto takesEveryDetour = [](const SoakReport& report) {
        return report.titlesEntered.contains("tazzuko") && report.finderVisits > 0 && report.vouchers > 0;
    };
    for (const std::uint64_t seed : DETOUR_SEEDS) {
        const SoakReport report = soak(seed, 40);
        EXPECT_THAT(report.findings, IsEmpty()) << "seed " << seed;
        if (takesEveryDetour(report)) {
            EXPECT_THAT(report.summary(seed),
                        AllOf(HasSubstr("tazzuko"), HasSubstr("visits to the casino finder")));
            return;
        }
    }
    ADD_FAILURE() << "no player of the " << DETOUR_SEEDS.size()
                  << " seeds went to Tazzuko, the finder and a voucher: find another seed that does";
}

// Seeds whose players once found a coin sound of the shop or of the collect left in the lobby after a
// trip, the second of them only after more than twelve hours of play.
TEST(SoakTest, TripsLeaveTheLobbyAsItWas) {
    EXPECT_THAT(soak(399338876, 360).findings, IsEmpty());
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the release build plays the second seed; under the sanitizers it takes too long";
#else
    EXPECT_THAT(soak(2329001223, 780).findings, IsEmpty());
#endif
}

TEST(SoakTest, FindsACreditLostBehindTheGamesBack) {
    const SoakReport report = soak(5, 10, Fault::LostCredit);
    EXPECT_FALSE(report.passed());
    EXPECT_THAT(report.findings, Contains(HasSubstr("but the ledger says")));
}

TEST(SoakTest, FindsAStateThatNoInputLeaves) {
    const SoakReport report = soak(5, 10, Fault::StuckState);
    EXPECT_FALSE(report.passed());
    EXPECT_THAT(report.findings,
                Contains(StartsWith("no rest within 10 min of sensible input without progress, from")));
}

}  // namespace
}  // namespace quenzy::soak
