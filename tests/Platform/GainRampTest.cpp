/*
 * Checks the shape of volume ramps sample by sample. Full-scale stereo is sent through the ramp in
 * chunks, so each output sample is directly the gain at that frame, and the tests look at order,
 * step size, end point and silence. Ramp state carries over from one play() to the next, which
 * lets a test interrupt a fade partway.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>

#include "Platform/Audio/GainRamp.hpp"

namespace quenzy::test {
namespace {

constexpr int RATE = 44100;
constexpr int FULL_SCALE = 32767;
/// What the mixer hands an effect at a time.
constexpr std::size_t CHUNK_FRAMES = 1024;

int framesIn(Millis time) {
    // Rounds to the nearest frame: 100ms are 4410 frames, and 5ms are 220.5, which becomes 221.
    return static_cast<int>(std::lround(time.count() * RATE / 1000));
}

class GainRampTest : public testing::Test {
protected:
    /// Runs full-scale stereo through the ramp, chunk by chunk, and answers the level per frame.
    std::vector<int> play(Millis time) {
        std::vector<int> levels;
        std::vector<std::int16_t> chunk;
        for (int left = framesIn(time); left > 0; left -= static_cast<int>(CHUNK_FRAMES)) {
            // Refilled every time, because apply() overwrites the samples in place. The last chunk
            // may be short: 120ms are 5292 frames, five full chunks and one of 172.
            chunk.assign(2 * std::min<std::size_t>(CHUNK_FRAMES, static_cast<std::size_t>(left)), FULL_SCALE);
            ramp.apply(chunk);
            for (std::size_t frame = 0; frame < chunk.size(); frame += 2) {
                EXPECT_EQ(chunk[frame], chunk[frame + 1]) << "both sides move together";
                levels.push_back(chunk[frame]);
            }
        }
        return levels;
    }

    // A large jump between neighbouring samples would be heard as a click, so the tests put a
    // limit on it.
    static int largestStep(const std::vector<int>& levels) {
        int largest = 0;
        for (std::size_t frame = 1; frame < levels.size(); ++frame) {
            largest = std::max(largest, std::abs(levels[frame] - levels[frame - 1]));
        }
        return largest;
    }

    GainRamp ramp{RATE, 2};
};

TEST_F(GainRampTest, AFadeOutFallsSmoothlyToTrueSilenceAndItsTailIsInaudible) {
    ramp.set(1);
    ramp.rampTo(0, 100ms);
    const std::vector<int> levels = play(120ms);

    EXPECT_TRUE(std::ranges::is_sorted(levels, std::greater<>()));
    // The limit is 32 per frame. A straight fall over 4410 frames would take about 7, which leaves
    // room for a curve.
    EXPECT_LE(largestStep(levels), FULL_SCALE / 1000);
    const auto end = levels.begin() + framesIn(100ms);
    // Zero has to be reached on the last frame of the fade, not on the one after it.
    EXPECT_EQ(*(end - 1), 0);
    EXPECT_THAT(std::vector(end, levels.end()), testing::Each(0));
    // -60 dBFS over the last 5 ms: what a player hears of the fade ends well before the fade does.
    EXPECT_LT(*(end - framesIn(5ms)), FULL_SCALE / 1000);
    EXPECT_TRUE(ramp.isSilent());
}

TEST_F(GainRampTest, AStopRampsDownInAFewMillisecondsAndIsSilentOnlyOnceThatHasPlayed) {
    ramp.set(1);
    play(50ms);
    ramp.silence();
    EXPECT_FALSE(ramp.isSilent());
    std::vector<int> levels = play(GainRamp::SHORTEST - 1ms);
    EXPECT_FALSE(ramp.isSilent()) << "cut off now, the wave would stop short of zero";
    EXPECT_GT(levels.back(), 0);
    const std::vector<int> rest = play(1ms);
    // Joined so that the step across the two calls is measured as well.
    levels.insert(levels.end(), rest.begin(), rest.end());
    EXPECT_TRUE(ramp.isSilent());
    EXPECT_EQ(levels.back(), 0);
    EXPECT_LE(largestStep(levels), FULL_SCALE / 100);
}

TEST_F(GainRampTest, AStopDuringAFadeOutLetsItsLastMillisecondsRunAsTheyWere) {
    ramp.set(1);
    ramp.rampTo(0, 100ms);
    // 97ms and 3ms come to 4278 and 132 frames, exactly the 4410 of the fade. The stop must not
    // replace the running end with a fresh ramp that would last longer.
    play(97ms);
    ramp.silence();
    const std::vector<int> levels = play(3ms);
    EXPECT_EQ(levels.back(), 0);
    EXPECT_TRUE(ramp.isSilent());
}

TEST_F(GainRampTest, AChangeAskedForAtOnceStillTakesTheShortestRamp) {
    ramp.set(0);
    ramp.rampTo(1, 0ms);
    const std::vector<int> levels = play(GainRamp::SHORTEST + 2ms);
    EXPECT_TRUE(std::ranges::is_sorted(levels));
    EXPECT_EQ(levels.at(framesIn(GainRamp::SHORTEST) - 1), FULL_SCALE);
    // A straight ramp would be at half level here. Staying below a quarter shows that the rise
    // starts gently.
    EXPECT_LT(levels.at(framesIn(GainRamp::SHORTEST) / 2), FULL_SCALE / 4);
    EXPECT_LE(largestStep(levels), FULL_SCALE / 100);
}

}  // namespace
}  // namespace quenzy::test
