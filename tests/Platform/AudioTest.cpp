/*
 * Checks when sounds complete and how loud they are, using a headless device whose clock moves
 * only when a test advances it. A test starts sounds through play(), which counts completions,
 * then advances time and reads the gain, either now or at a moment still ahead.
 */
#include <gmock/gmock.h>

#include "Platform/Audio/GainRamp.hpp"
#include "Platform/Core/Scope.hpp"
#include "Platform/Time/Timeline.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {
namespace {

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        // The device has to know the file and its length before the sound is loaded.
        platform.audio().define("second.mp3", 1s);
        sound = audio.loadSound("second.mp3");
    }

    // Answers the channel, or 0 if the play was refused. The completion callback is bound to the
    // scope, so it ends with the fixture.
    int play(PlayOptions options = {}) {
        options.onComplete = scope.bind([this] { ++completions; });
        return audio.play(sound, std::move(options));
    }

    // Declared first so that it exists before Audio::getInstance() is called, and outlives the
    // scope, which is destroyed first.
    Headless platform;
    Audio& audio = Audio::getInstance();
    std::shared_ptr<const Sound> sound;
    int completions = 0;
    Scope scope;
};

TEST_F(AudioTest, APlayCompletesOnceAtItsTime) {
    // Loops count repeats after the first pass, so 2 loops of a 1s sound last 3s. An endless loop
    // ends at its duration, even in the middle of a pass.
    const std::vector<std::pair<PlayOptions, Millis>> plays{
        {{}, 1s}, {{.loops = 2}, 3s}, {{.loops = LOOP_FOREVER, .duration = 2500ms}, 2500ms}};
    for (const auto& [options, length] : plays) {
        completions = 0;
        play(options);
        platform.advance(length - 50ms);
        EXPECT_EQ(completions, 0);
        platform.advance(100ms);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(AudioTest, FadesAndTheMasterVolumeMultiplyAndAFadeOutStops) {
    audio.setMasterVolume(0.5F);
    const int channel = play({.loops = LOOP_FOREVER, .fadeIn = 1s});
    platform.advance(500ms);
    // Half the fade times the master volume of 0.5 gives 0.25. Later, three quarters into the
    // fade-out, 0.25 times 0.5 gives 0.125.
    EXPECT_NEAR(platform.audio().gain(channel), 0.25, 0.01);
    platform.advance(500ms);
    audio.fadeOut(channel, 1s);
    platform.advance(750ms);
    EXPECT_NEAR(platform.audio().gain(channel), 0.125, 0.01);
    platform.advance(300ms);
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioTest, TheDeviceIsToldWhereEachFadeLeadsSoThatItCanRampBetweenFrames) {
    const auto headed = [&](int channel, Millis later) {
        return platform.audio().gainAt(channel, Timeline::now() + later);
    };
    const int rising = play({.loops = LOOP_FOREVER, .fadeIn = 100ms});
    EXPECT_EQ(platform.audio().gain(rising), 0);
    EXPECT_NEAR(headed(rising, 50ms), 0.5, 0.01);
    EXPECT_EQ(headed(rising, 100ms), 1);

    // Asked for while the rise has not yet played. After 500ms the rise is long over, so the
    // fade-out alone decides: 0.25 at 750ms and 0 at 1s.
    audio.fadeOut(rising, 1s);
    platform.advance(500ms);
    EXPECT_NEAR(headed(rising, 250ms), 0.25, 0.01);
    EXPECT_EQ(headed(rising, 500ms), 0);
}

TEST_F(AudioTest, ALoopRisesFromSilenceSinceItsFirstSampleIsMidWaveAndAOneShotStartsAtOnce) {
    const auto headed = [&](int channel, Millis later) {
        return platform.audio().gainAt(channel, Timeline::now() + later);
    };
    const int loop = play({.loops = LOOP_FOREVER});
    const int once = play();
    EXPECT_EQ(platform.audio().gain(loop), 0);
    EXPECT_NEAR(headed(loop, GainRamp::SHORTEST / 2), 0.5, 0.01);
    EXPECT_EQ(headed(loop, GainRamp::SHORTEST), 1);
    EXPECT_EQ(platform.audio().gain(once), 1);
}

TEST_F(AudioTest, WithEveryChannelBusyAPlayIsRefused) {
    for (int channel = 0; channel < AudioDevice::CHANNELS; ++channel) {
        ASSERT_NE(play(), 0);
    }
    // No time has passed, so every 1s sound still holds its channel. The refused play never
    // completes either, which is why the final count equals the number of channels.
    EXPECT_EQ(play(), 0);
    platform.advance(2s);
    EXPECT_EQ(completions, AudioDevice::CHANNELS);
}

}  // namespace
}  // namespace quenzy::test
