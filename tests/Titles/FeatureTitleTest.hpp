#pragma once

#include <gtest/gtest.h>

#include "Support/Playtest/FeaturePlaytest.hpp"

namespace quenzy::test {

/// What the tests that all titles with feature games share need to know of one.
struct FeatureTitleCase {
    std::string key;
    /// Plays a bonus game that has just begun, as far as it needs the player, and forces the award below.
    std::function<void(FeaturePlaytest&, bool isRetrigger)> playBonusGame;
    int games = 0;
    int multiplier = 1;
    /// What stands before the figures on the banner.
    std::string counterWords;
    std::string totalWords;
    /// Whether a feature spin pays its entries and nothing more.
    Playtest::Wanted isPlain = [](const GameResult&) { return true; };

    friend std::ostream& operator<<(std::ostream& out, const FeatureTitleCase& title) {
        return out << title.key;
    }
};

/// Each title's own test file runs these for it:
///
///     INSTANTIATE_TEST_SUITE_P(Tarnekh, FeatureTitleTest, testing::Values(FeatureTitleCase{...}));
class FeatureTitleTest : public testing::TestWithParam<FeatureTitleCase> {
protected:
    /// From INIT to FEATURE_GAME_READY.
    void winFeatureGames();
    /// Answers what each of the spins wins, multiplied.
    Credits queue(const Playtest::Wanted& wanted, int count = 1);
    bool showsCount(int current, int total);
    bool showsTotal(Credits total);
    /// Plays out what is queued, and checks that the series has paid this, once.
    void finishWith(Credits total);

    const FeatureTitleCase& title = GetParam();
    FeaturePlaytest game{title.key};
    /// When the feature games began.
    Credits balance;
};

}  // namespace quenzy::test
