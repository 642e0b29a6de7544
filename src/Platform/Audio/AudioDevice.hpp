#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Time/Millis.hpp"

namespace quenzy {

/// A sound that a back end has loaded.
class Sound {
public:
    explicit Sound(Millis length) : length_(length) {}
    virtual ~Sound() = default;

    Millis length() const { return length_; }

private:
    Millis length_;
};

/// The seam to the mixer. It only makes noise: `Audio` keeps the time, the fades and the channels,
/// so the game runs the same with and without a sound card.
class AudioDevice {
public:
    /// Channels count from 1.
    static constexpr int CHANNELS = 32;

    virtual ~AudioDevice() = default;

    /// Empty if the file is missing or is no sound.
    virtual std::shared_ptr<const Sound> load(const std::filesystem::path& file) = 0;
    /// Replaces whatever the channel plays. `loops` is the number of repeats, or -1 for no end.
    virtual void start(int channel, const std::shared_ptr<const Sound>& sound, int loops) = 0;
    /// Cuts a play short. One that runs out is left to do so.
    virtual void halt(int channel) = 0;
    /// 0 to 1.
    virtual void setGain(int channel, float gain) = 0;
    virtual void setPaused(bool paused) = 0;
};

}  // namespace quenzy
