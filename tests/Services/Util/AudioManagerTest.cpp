/*
 * Checks how sounds are loaded by name, played on a limited set of channels, faded, stopped and
 * freed. The fixture defines and loads a one-second "tune", and its play helper counts completions
 * and returns the channel used, so tests can ask the audio device about that very channel.
 * Completions may arrive a frame later, which is why frames are advanced before counting.
 */
#include "Services/GameCoreRes.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {
namespace {

class AudioManagerTest : public ServicesFixture {
protected:
    AudioManagerTest() {
        platform.audio().define("tune", 1s);
        AudioManager::loadSound("tune");
    }

    /// Answers the channel.
    int play(int loops = 0) {
        // The channel is read from the device's record of plays, as the manager itself only
        // reports success.
        EXPECT_TRUE(AudioManager::play(
            "tune", {.loops = loops, .onComplete = scope.bind([this] { ++completions; })}));
        return platform.audio().plays().back().channel;
    }

    Audio& audio = Audio::getInstance();
    int completions = 0;
    Scope scope;
};

// The second "tune" lasts 9 seconds. Completion after one second proves that the first load stayed
// in use. A failed load is not remembered: "late" can be loaded once it exists.
TEST_F(AudioManagerTest, KeepsTheFirstLoadOfANameAndRetriesOneThatFailed) {
    platform.audio().define("tune", 9s);
    AudioManager::loadSound({"tune", Folder::Documents});
    play();
    platform.advance(1s);
    EXPECT_EQ(completions, 1);

    AudioManager::loadSound("late");
    EXPECT_FALSE(AudioManager::play("late"));
    platform.audio().define("late", 1s);
    AudioManager::loadSound("late");
    EXPECT_TRUE(AudioManager::play("late"));
}

TEST_F(AudioManagerTest, FadesOutAndHandsTheChannelBackAtFullVolume) {
    // A master volume of 0 must not disturb the fade, which works on the channel alone: halfway
    // through 100 ms it stands at 0.5.
    audio.setMasterVolume(0);
    const int channel = play(LOOP_FOREVER);
    AudioManager::fadeOut("tune", 100ms);
    platform.advance(50ms);
    EXPECT_NEAR(audio.volume(channel), 0.5F, 0.01F);
    platform.advance(60ms);
    EXPECT_FALSE(audio.isPlaying(channel));
    // A channel is used again by other sounds, so it must not keep the faded volume.
    EXPECT_EQ(audio.volume(channel), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(audio.masterVolume(), 0);
}

// The first play ends by itself after one second while the second loops on. Stopping by name must
// still find the second, and each play completes once.
TEST_F(AudioManagerTest, TheEndOfAnEarlierPlayDoesNotLoseTheLatest) {
    play();
    const int latest = play(LOOP_FOREVER);
    platform.advance(2s);
    AudioManager::stop("tune");
    EXPECT_FALSE(audio.isPlaying(latest));
    platform.advanceFrames();
    EXPECT_EQ(completions, 2);
}

// A fade to 0 leaves the sound playing silently. Disposing stops it, restores the volume and drops
// the completion, even if the name is loaded again before the next frame.
TEST_F(AudioManagerTest, ADisposedSoundNeverCompletesAndLeavesNoChannelMuted) {
    const int channel = play(LOOP_FOREVER);
    AudioManager::fade("tune", 200ms, 0);
    platform.advance(300ms);
    EXPECT_EQ(audio.volume(channel), 0);

    AudioManager::dispose("tune");
    EXPECT_FALSE(audio.isPlaying(channel));
    AudioManager::loadSound("tune");
    platform.advanceFrames();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(audio.volume(channel), 1);
}

// Once all channels are taken a further play fails, and stop must still reach the last one that
// succeeded.
TEST_F(AudioManagerTest, APlayThatGetsNoChannelLeavesTheLatestInPlace) {
    int latest = 0;
    for (int count = 0; count < AudioDevice::CHANNELS; ++count) {
        latest = play();
    }
    EXPECT_FALSE(AudioManager::play("tune"));
    AudioManager::stop("tune");
    EXPECT_FALSE(audio.isPlaying(latest));
}

TEST_F(AudioManagerTest, APassingSoundIsFreedAfterTheLastOfItsPlaysAndAKeptOneIsNot) {
    platform.audio().define("coins", 1s);
    const auto passing = [this] {
        return AudioManager::playPassing("coins", {.onComplete = scope.bind([this] { ++completions; })});
    };
    EXPECT_TRUE(passing());
    platform.advance(500ms);
    EXPECT_TRUE(passing());
    // The first play ends at 1000 ms and the second at 1500 ms. At 1100 ms the sound is still
    // needed, and at 1600 ms it is gone.
    platform.advance(600ms);
    EXPECT_TRUE(AudioManager::isLoaded("coins")) << "freed under the second play";
    platform.advance(500ms);
    EXPECT_FALSE(AudioManager::isLoaded("coins"));
    EXPECT_EQ(completions, 2);

    // Loaded by a screen that keeps it.
    EXPECT_TRUE(AudioManager::playPassing("tune"));
    platform.advance(2s);
    EXPECT_TRUE(AudioManager::isLoaded("tune"));
    EXPECT_FALSE(AudioManager::playPassing("missing"));
}

TEST_F(AudioManagerTest, TheCataloguePreloadsTheEnginesSoundsOnly) {
    const GameCoreRes res;
    std::vector<std::string> sounds = res.allSounds();
    // Takes the loaded names out and returns how many there were. What remains in the list is not
    // loaded.
    EXPECT_EQ(std::erase_if(sounds, AudioManager::isLoaded), 47U);
    EXPECT_THAT(sounds, testing::IsSupersetOf(
                            {res.audioPathGameUi.splashScreenAmbientSound, res.audioPath.mysteryWin}));
}

}  // namespace
}  // namespace quenzy::test
