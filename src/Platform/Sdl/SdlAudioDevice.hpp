#pragma once

#include <array>
#include <optional>

#include "Platform/Audio/AudioDevice.hpp"
#include "Platform/Sdl/Subsystem.hpp"
#include "Platform/Sdl/Worker.hpp"

namespace quenzy {

/// The sound card, or silence where there is none. Sounds are decoded in the background; one that is
/// played before it is ready starts a frame or two late.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    /// Once a frame: starts the plays whose sounds have become ready.
    void update();

    std::shared_ptr<const Sound> load(const std::filesystem::path& file) override;
    void start(int channel, const std::shared_ptr<const Sound>& sound, int loops) override;
    void halt(int channel) override;
    void setGain(int channel, float gain) override;
    void setPaused(bool paused) override;

private:
    class Clip;

    struct Play {
        /// Held until the channel's next play, as the mixer may still be reading it.
        std::shared_ptr<const Clip> clip;
        int loops = 0;
        bool isWaiting = false;
    };

    static Worker::Chore decoding(std::weak_ptr<const Clip> clip);

    Subsystem audio_;
    bool isOpen_;
    std::array<Play, CHANNELS> plays_;
    Worker worker_;
};

}  // namespace quenzy
