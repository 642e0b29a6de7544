#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Audio/AudioDevice.hpp"

namespace quenzy::test {

/// A mixer that makes no noise and notes what it is asked to play. Sounds go by their file's name.
class HeadlessAudio final : public AudioDevice {
public:
    struct Play {
        std::string name;
        int channel = 0;
        int loops = 0;
        Millis start{};
    };

    /// Makes a sound of this name loadable, whether or not there is such a file.
    void define(const std::string& name, Millis length) { definedLengths_[name] = length; }

    const std::vector<Play>& plays() const { return plays_; }
    std::vector<std::string> playedNames() const;
    /// How often a sound has been started whose name holds `part`.
    int timesPlayed(std::string_view part) const;
    /// Whether a sound whose name holds `part` is on a channel now.
    bool isPlaying(std::string_view part) const;
    /// Where the channel's gain stands now, on its way to the last one asked for.
    float gain(int channel) const;
    /// Where it will stand then, if nothing else is asked of it meanwhile.
    float gainAt(int channel, Millis moment) const;
    bool isPaused() const { return paused_; }
    /// The sounds loaded without having been learnt ahead, oldest first.
    const std::vector<std::string>& unlearntLoads() const { return unlearntLoads_; }
    /// The sounds that were asked for and could not be loaded.
    const std::vector<std::string>& missing() const { return missing_; }
    void forgetPlays() { plays_.clear(); }

    std::shared_ptr<const Sound> load(const std::filesystem::path& file) override;
    void learn(const std::filesystem::path& file) override { learnt_.insert(file.filename()); }
    void start(int channel, const std::shared_ptr<const Sound>& sound, int loops, float gain) override;
    void halt(int /*channel*/) override {}
    void setGain(int channel, float gain, Millis time) override;
    void setPaused(bool paused) override { paused_ = paused; }

private:
    std::map<std::string, Millis> definedLengths_;
    std::vector<Play> plays_;
    std::vector<std::string> missing_;
    std::set<std::string> learnt_;
    std::vector<std::string> unlearntLoads_;
    std::array<std::string, CHANNELS> lastStarted_;
    struct GainLine {
        float from = 0;
        float to = 0;
        Millis start{};
        Millis time{};
    };

    std::array<GainLine, CHANNELS> gains_{};
    bool paused_ = false;
};

}  // namespace quenzy::test
