#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "Platform/Audio/Audio.hpp"
#include "Platform/Sdl/SdlAudioDevice.hpp"
#include "Support/Headless/BuildFolders.hpp"
#include "Support/Headless/TempFolder.hpp"

namespace quenzy::test {
namespace {

constexpr int FULL_SCALE = 32767;
constexpr int FRAMES_PER_MILLI = 44;
/// A sound that holds its level for seconds.
constexpr const char* HELD_SOUND = "GameCore_Media_Audio_ScatterBurnDown.mp3";

/// The desktop device on SDL's disk driver, which writes the mix to a file as a sound card would get it.
class SdlAudioDeviceTest : public testing::Test {
protected:
    SdlAudioDeviceTest() { setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1); }

    /// SDL forgets its hints each time its last subsystem ends.
    static void chooseDiskDriver() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    }

    /// Passes frames to the device, as the game does, for so long of the mixer's real time.
    static void run(SdlAudioDevice& device, Millis time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            device.update();
            std::this_thread::sleep_for(FRAME_TIME);
        }
    }

    /// The louder side of each frame that was mixed.
    std::vector<int> recording() const {
        std::ifstream file(mix, std::ios::binary);
        std::vector<int> levels;
        std::int16_t frame[2];
        while (file.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            levels.push_back(std::max(std::abs(frame[0]), std::abs(frame[1])));
        }
        return levels;
    }

    TempFolder folder;
    std::filesystem::path mix = folder.path() / "mix.raw";
};

TEST_F(SdlAudioDeviceTest, AStopAFadeOutAndAPauseEndOnSilenceNotMidWave) {
    enum class Ending { Stop, FadeOut, Pause };
    for (const Ending ending : {Ending::Stop, Ending::FadeOut, Ending::Pause}) {
        SCOPED_TRACE(static_cast<int>(ending));
        chooseDiskDriver();
        {
            SdlAudioDevice device;
            const auto sound = device.load(bakedResources() / HELD_SOUND);
            device.start(1, sound, 0, 1);
            run(device, 400ms);
            if (ending == Ending::FadeOut) {
                device.setGain(1, 0, 100ms);
                run(device, 100ms);
            }
            ending == Ending::Pause ? device.setPaused(true) : device.halt(1);
            run(device, 200ms);
        }
        const std::vector<int> levels = recording();
        const auto last =
            std::ranges::find_if(levels.rbegin(), levels.rend(), [](int level) { return level > 2; });
        ASSERT_NE(last, levels.rend()) << "nothing was heard";
        ASSERT_GT(*std::max_element(last, levels.rend()), FULL_SCALE / 20);
        const auto end = last.base();
        EXPECT_LT(*std::max_element(end - FRAMES_PER_MILLI, end), FULL_SCALE / 100) << "cut off mid-wave";
        if (ending == Ending::FadeOut) {
            EXPECT_LT(*std::max_element(end - 5 * FRAMES_PER_MILLI, end), FULL_SCALE / 1000);
        }
        std::filesystem::remove(mix);
    }
}

TEST_F(SdlAudioDeviceTest, ALoadTakesTheLengthLearntAheadWhileTheFileIsAsItWasThen) {
    chooseDiskDriver();
    SdlAudioDevice device;
    const std::filesystem::path sound = folder.path() / "sound.mp3";
    const std::filesystem::path missing = folder.path() / "missing.mp3";
    std::filesystem::copy_file(bakedResources() / HELD_SOUND, sound);
    const Millis length = device.load(sound)->length();
    ASSERT_EQ(device.lengthsReadOnTheSpot(), 1U);

    const auto learnt = [&](const std::filesystem::path& file) {
        device.learn(file);
        // The worker learns ahead of the decoding that waits for it.
        for (int wait = 0; wait < 200 && !device.isLearnt(file); ++wait) {
            std::this_thread::sleep_for(5ms);
        }
    };
    learnt(sound);
    learnt(missing);
    EXPECT_EQ(device.load(sound)->length(), length);
    EXPECT_EQ(device.load(missing), nullptr);
    EXPECT_EQ(device.lengthsReadOnTheSpot(), 2U) << "only the missing file, which may have come since";

    // Written again after it was learnt: what was learnt may no longer hold.
    learnt(sound);
    std::filesystem::resize_file(sound, 1000);
    const auto cut = device.load(sound);
    EXPECT_TRUE(cut == nullptr || cut->length() < length);
    EXPECT_EQ(device.lengthsReadOnTheSpot(), 3U);
}

}  // namespace
}  // namespace quenzy::test
