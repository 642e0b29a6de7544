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
    /// Reads ahead, beside the frames, what `load` needs to know of the file at once (its length), so
    /// that its load reads nothing of the file while it is as it was then.
    virtual void learn(const std::filesystem::path& /*file*/) {}
    /// Replaces whatever the channel plays, at `gain`. `loops` is the number of repeats, or -1 for no end.
    virtual void start(int channel, const std::shared_ptr<const Sound>& sound, int loops, float gain) = 0;
    /// Cuts a play short, through a ramp of a few milliseconds, so that it ends on silence rather than
    /// mid-wave. One that runs out is left to do so.
    virtual void halt(int channel) = 0;
    /// Moves the channel's gain (0 to 1) in a straight line to `gain`, reached `time` from now; a change
    /// that is asked for at once still takes a few milliseconds.
    virtual void setGain(int channel, float gain, Millis time) = 0;
    virtual void setPaused(bool paused) = 0;
};

}  // namespace quenzy
