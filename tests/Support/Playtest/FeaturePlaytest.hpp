#pragma once

#include "Support/Playtest/Playtest.hpp"

namespace quenzy::test {

/// A playtest of a title with feature games, with the steps into, through and out of them.
class FeaturePlaytest : public Playtest {
public:
    using Playtest::Playtest;

    /// Spins so many scatters and collects what they win, which it answers. The bonus game has begun then.
    Credits triggerBonus(int scatters = 3);
    /// The same with stops of the test's own.
    Credits triggerBonus(const Stops& stops);

    /// Queues the stops of the coming feature spins, and answers what each wins before the multiplier.
    /// Queue a spin before the win ahead of it is taken, because it then starts by itself.
    Credits queueFeatureSpins(const Wanted& wanted, int count = 1);
    /// Presses SPIN and COLLECT whenever the feature games wait for them, until this state has come.
    void playFeatureGamesUntil(State wanted);
    /// The same until a retrigger's bonus game has begun.
    void playToRetrigger();

    // For `queueFeatureSpins`.
    static bool loses(const GameResult& result) { return result.entries.empty() && !result.bonusTrigger; }
    static bool wins(const GameResult& result) { return !result.entries.empty() && !result.bonusTrigger; }
    static bool retriggers(const GameResult& result) { return result.bonusTrigger; }

private:
    void playOn(const Headless::Condition& hasArrived);
};

}  // namespace quenzy::test
