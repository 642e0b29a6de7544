/*
 * Checks how a `RotationFix` turns the stage when the device's orientation changes. Each test
 * builds the fix, dispatches orientations while virtual time passes, and compares the stage's
 * rotation and the global drag sign as one pair, so neither can change without the other being
 * noticed.
 */
#include "Services/Util/RotationFix.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

using enum Orientation;

class RotationFixTest : public ServicesFixture {
protected:
    using Pose = std::pair<float, float>;
    static constexpr Pose UPRIGHT{0, 1};
    static constexpr Pose UPSIDE_DOWN{-180, -1};

    /// Answers the stage's rotation and the sign of drags when `time` has passed.
    Pose turn(Orientation to, Millis time) {
        dispatch(OrientationChanged{to});
        return after(time);
    }

    Pose after(Millis time) {
        platform.advance(time);
        return {Stage::root()->rotation(), Globals::GLOBAL_LANDSCAPE_MULTI()};
    }
};

TEST_F(RotationFixTest, EachCompletedFlipTurnsTheStageAboutItsMiddleAndNegatesTheSign) {
    const RotationFix fix;
    EXPECT_EQ(turn(portrait, 1s), UPRIGHT);
    EXPECT_EQ(turn(landscapeLeft, 600ms), UPSIDE_DOWN);
    EXPECT_NEAR(Stage::root()->toStage({0, 0}).x, 800, 0.01);
    EXPECT_NEAR(Stage::root()->toStage({0, 0}).y, 600, 0.01);
    EXPECT_EQ(turn(landscapeRight, 600ms), UPRIGHT);
}

TEST_F(RotationFixTest, AFlipBackDuringATurnChangesNothing) {
    const RotationFix fix;
    // 300 ms is half of a 600 ms turn, so the stage is caught near -90. The flip back must then
    // end at 0 with the sign 1.
    EXPECT_NEAR(turn(landscapeLeft, 300ms).first, -90, 0.1);
    EXPECT_EQ(turn(landscapeRight, 600ms), UPRIGHT);

    turn(landscapeLeft, 600ms);
    turn(landscapeRight, 300ms);
    EXPECT_EQ(turn(landscapeLeft, 600ms), UPSIDE_DOWN);
}

TEST_F(RotationFixTest, ATabletTurnsMoreSlowlyAndAdoptsItsFirstLandscape) {
    platform.device().settableFacts.model = "iPad";
    platform.device().settableFacts.orientation = portrait;
    const RotationFix fix;
    EXPECT_EQ(turn(landscapeRight, 1s), UPRIGHT);
    // The sign waits for the end of the turn: still 1 after 700 ms, it is negated by 750 ms.
    EXPECT_EQ(turn(landscapeLeft, 700ms).second, 1);
    EXPECT_EQ(after(50ms), UPSIDE_DOWN);
}

}  // namespace
}  // namespace quenzy::test
