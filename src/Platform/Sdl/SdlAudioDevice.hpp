#pragma once

#include <array>
#include <map>
#include <mutex>
#include <optional>

#include "Platform/Audio/AudioDevice.hpp"
#include "Platform/Audio/GainRamp.hpp"
#include "Platform/Core/Worker.hpp"
#include "Platform/Sdl/Mp3File.hpp"
#include "Platform/Sdl/Subsystem.hpp"

namespace quenzy {

/// The sound card, or silence where there is none. Sounds are decoded in the background; one that is
/// played before it is ready starts a frame or two late.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    /// Once a frame, and now and then while the game is suspended: starts the plays whose sounds have
    /// become ready, and ends those cut short, or pauses them all, once their ramps have reached silence.
    void update();

    std::shared_ptr<const Sound> load(const std::filesystem::path& file) override;
    /// On the worker, ahead of the decoding that waits there.
    void learn(const std::filesystem::path& file) override;
    void start(int channel, const std::shared_ptr<const Sound>& sound, int loops, float gain) override;
    void halt(int channel) override;
    void setGain(int channel, float gain, Millis time) override;
    void setPaused(bool paused) override;

    /// How many times `load` had to read a file's length itself.
    std::size_t lengthsReadOnTheSpot() const { return lengthsReadOnTheSpot_; }
    /// Whether what `learn` reads of the file is there for its load.
    bool isLearnt(const std::filesystem::path& file);

private:
    class Clip;

    /// What the worker read of a file: its length, or nothing for a file that is missing or no sound,
    /// while the file is as it was then.
    struct Learnt {
        std::optional<std::uintmax_t> size;
        std::filesystem::file_time_type written;
        std::optional<Millis> length;
    };

    /// One of the mixer's channels. A play that is cut short keeps its voice until it has ramped down to
    /// silence, so a channel that starts again meanwhile takes another voice.
    struct Voice {
        /// Held until the voice's next play, as the mixer may still be reading it.
        std::shared_ptr<const Clip> clip;
        int loops = 0;
        /// The channel it plays for; 0 once it is cut short, or free.
        int channel = 0;
        bool isWaiting = false;
        bool isEnding = false;
        /// The mixer's thread applies the level while it mixes.
        std::mutex levelLock;
        GainRamp level{Mp3File::SAMPLE_RATE, Mp3File::CHANNELS};
    };

    /// Twice the channels: each may have a play ramping down while its next one starts.
    static constexpr int VOICES = 2 * CHANNELS;

    static Worker::Chore decoding(std::weak_ptr<const Clip> clip);
    static Learnt read(const std::filesystem::path& file);
    std::optional<Millis> lengthOf(const std::filesystem::path& file);
    static void applyLevel(int voice, void* samples, int bytes, void* self);

    /// The voice that plays for this channel, if any.
    Voice* voiceOf(int channel);
    int takeFreeVoice();
    bool isFree(int voice);
    void begin(int voice);
    void endIfSilent(int voice);
    bool isSilent(Voice& voice);
    void pauseIfSilent();

    Subsystem audio_;
    bool isOpen_;
    std::array<Voice, VOICES> voices_;
    /// Per channel the number of its voice, from 1, or 0.
    std::array<int, CHANNELS> voiceNumbers_{};
    /// A pause waits for every voice to ramp down.
    bool isPausing_ = false;
    std::mutex learntLock_;
    std::map<std::filesystem::path, Learnt> learnt_;
    std::size_t lengthsReadOnTheSpot_ = 0;
    /// Last, so that it stops before the rest goes.
    Worker worker_;
};

}  // namespace quenzy
