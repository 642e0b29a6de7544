/*
 * Finds stops that trigger the bonus or give a wanted feature result, and presses through the
 * feature games until a given state has come. The waiting and pressing is done in one loop, which
 * gives up after a fixed number of presses.
 */
#include "Support/Playtest/FeaturePlaytest.hpp"

namespace quenzy::test {

Credits FeaturePlaytest::triggerBonus(int scatters) {
    return triggerBonus(findStops([=](const GameResult& result) {
        return result.bonusTrigger && std::ssize(result.scatterCells) == scatters;
    }));
}

Credits FeaturePlaytest::triggerBonus(const Stops& stops) {
    spin(stops);
    playUntil(State::SHOW_CHOICES);
    // Read before COLLECT is pressed, while the title still shows the choices.
    const Credits win = shownWin();
    pressCollect();
    return win;
}

Credits FeaturePlaytest::queueFeatureSpins(const Wanted& wanted, int count) {
    Credits win;
    const Stops stops = findFeatureStops([&](const GameResult& result) {
        // The search ends at the first result accepted, so the value left here belongs to the
        // stops returned.
        win = result.totalWin();
        return wanted(result);
    });
    // The same stops are queued for each spin, and the answer is the win of one spin, not their
    // sum.
    for (int spin = 0; spin < count; ++spin) {
        draws().stops(stops);
    }
    return win;
}

void FeaturePlaytest::playFeatureGamesUntil(State wanted) {
    playOn([&] { return state() == wanted; });
}

/// A screen that opens, or asks for its award, at once is never seen in the states before.
void FeaturePlaytest::playToRetrigger() {
    playOn([this] {
        return state() == State::SHOW_BONUS || state() == State::BONUS_GAME_OPEN ||
               state() == State::SHOW_WIN_BG;
    });
}

void FeaturePlaytest::playOn(const Headless::Condition& hasArrived) {
    constexpr int MOST_PRESSES = 500;
    for (int press = 0; press < MOST_PRESSES; ++press) {
        platform().advanceUntil(
            [&] {
                return hasArrived() || state() == State::FEATURE_GAME_READY ||
                       state() == State::SHOW_CHOICES_FG;
            },
            120s);
        // Checked before pressing: if the wanted state is FEATURE_GAME_READY itself, no spin is
        // started from it.
        if (hasArrived()) {
            return;
        }
        if (state() == State::SHOW_CHOICES_FG) {
            pressCollect();
        } else {
            pressSpin();
        }
        // Lets the press take effect, or the next round could meet the same state and press again.
        platform().advanceFrames();
    }
    throw std::runtime_error("the feature games do not end");
}

}  // namespace quenzy::test
