#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Platform/Audio/AudioDevice.hpp"
#include "Platform/Core/Callback.hpp"
#include "Platform/Core/Singleton.hpp"
#include "Platform/System/FileRef.hpp"

namespace quenzy {

inline constexpr int LOOP_FOREVER = -1;

struct PlayOptions {
    /// How often it is repeated after the first time, or `LOOP_FOREVER`.
    int loops = 0;
    /// Cuts the play off after this long.
    std::optional<Millis> duration;
    Millis fadeIn{};
    /// Called in the frame after the play ran out or was stopped.
    Callback<void()> onComplete;
};

/// Plays sounds on numbered channels, each with a volume of its own, on the game clock.
class Audio : public Singleton<Audio> {
public:
    explicit Audio(AudioDevice& device) : device_(device) {}
    ~Audio();

    /// Empty if the file is missing or is no sound.
    std::shared_ptr<const Sound> loadSound(const FileRef& file);
    /// Ahead of its load, as pictures are decoded ahead of their first showing.
    void prefetchSound(const FileRef& file);
    /// Answers the channel, from 1, or 0 if none is free; nothing completes then.
    int play(std::shared_ptr<const Sound> sound, PlayOptions options = {});
    bool isPlaying(int channel) const { return at(channel).sound != nullptr; }
    void stop(int channel);
    void stopAll();

    /// Takes the channel's volume to `volume` over `time`.
    void fade(int channel, Millis time, float volume);
    /// Takes the channel's volume to 0, where it stays, and then stops the play.
    void fadeOut(int channel, Millis time);
    float volume(int channel) const;
    void setVolume(int channel, float volume);
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);

    /// Once a frame: moves the fades, ends the plays that are over, and calls their completions.
    void update();
    void setPaused(bool paused) { device_.setPaused(paused); }

private:
    /// A level on its way from one value to another.
    struct Ramp {
        float from = 1;
        float to = 1;
        Millis start{};
        Millis time{};

        float at(Millis now) const;
        Millis end() const { return start + time; }
    };

    struct Channel {
        std::shared_ptr<const Sound> sound;
        Ramp volume;
        Ramp fadeIn;
        std::optional<Millis> runsOut;
        std::optional<Millis> cutOff;
        Callback<void()> onComplete;
    };

    Channel& at(int channel) { return channels_.at(channel - 1); }
    const Channel& at(int channel) const { return channels_.at(channel - 1); }
    int takeFreeChannel();
    void updateChannel(int channel);
    void applyGain(int channel);
    float gainAt(int channel, Millis moment) const;
    void release(int channel);

    AudioDevice& device_;
    std::array<Channel, AudioDevice::CHANNELS> channels_;
    int lastTaken_ = 0;
    float masterVolume_ = 1;
    std::vector<Callback<void()>> completions_;
};

}  // namespace quenzy
