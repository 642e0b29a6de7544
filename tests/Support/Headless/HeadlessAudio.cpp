/*
 * Takes the place of an audio device and makes no sound. `load` turns a file into a name and a
 * length, `start` records each play with its channel and moment, and gains are worked out from
 * game time when asked for. The queries read these records, so a test can tell what was played,
 * how often and how loudly.
 */
#include "Support/Headless/HeadlessAudio.hpp"

#include <cmath>

#include "Platform/Audio/Audio.hpp"
#include "Platform/Sdl/Mp3File.hpp"
#include "Platform/Time/Timeline.hpp"

namespace quenzy::test {
namespace {

// Carries the file's name from `load` to `start`, which is handed nothing but the sound.
struct NamedSound final : Sound {
    NamedSound(std::string fileName, Millis length) : Sound(length), name(std::move(fileName)) {}

    std::string name;
};

}  // namespace

std::vector<std::string> HeadlessAudio::playedNames() const {
    std::vector<std::string> names;
    std::ranges::transform(plays_, std::back_inserter(names), &Play::name);
    return names;
}

int HeadlessAudio::timesPlayed(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        plays_, [&](const Play& play) { return play.name.find(part) != std::string::npos; }));
}

bool HeadlessAudio::isPlaying(std::string_view part) const {
    for (int channel = 1; channel <= CHANNELS; ++channel) {
        // `lastStarted_` keeps a name after its sound has ended, so `Audio` has to confirm that
        // the channel is still busy.
        if (Audio::getInstance().isPlaying(channel) &&
            lastStarted_.at(channel - 1).find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<const Sound> HeadlessAudio::load(const std::filesystem::path& file) {
    const std::string name = file.filename();
    if (!learnt_.contains(name)) {
        unlearntLoads_.push_back(name);
    }
    const std::optional<Millis> length =
        definedLengths_.contains(name) ? definedLengths_.at(name) : Mp3File(file).length();
    if (!length) {
        missing_.push_back(name);
        return nullptr;
    }
    return std::make_shared<NamedSound>(name, *length);
}

void HeadlessAudio::start(int channel, const std::shared_ptr<const Sound>& sound, int loops, float gain) {
    // The cast relies on every sound started here having come from `load`.
    const std::string& name = static_cast<const NamedSound&>(*sound).name;
    // Channels count from 1, the arrays from 0.
    lastStarted_.at(channel - 1) = name;
    gains_.at(channel - 1) = {gain, gain, Timeline::now()};
    plays_.push_back({name, channel, loops, Timeline::now()});
}

float HeadlessAudio::gain(int channel) const {
    return gainAt(channel, Timeline::now());
}

float HeadlessAudio::gainAt(int channel, Millis moment) const {
    const GainLine& line = gains_.at(channel - 1);
    // Asked first, so that a line without duration is not divided by. Otherwise the gain lies on a
    // straight line: from 1 to 0 over 200 ms, it is 0.75 after 50 ms.
    return hasCome(line.start + line.time, moment)
               ? line.to
               : std::lerp(line.from, line.to, static_cast<float>((moment - line.start) / line.time));
}

void HeadlessAudio::setGain(int channel, float gain, Millis time) {
    // Starts from the gain reached at this moment, so a fade that interrupts another goes on
    // without a jump.
    gains_.at(channel - 1) = {this->gain(channel), gain, Timeline::now(), time};
}

}  // namespace quenzy::test
