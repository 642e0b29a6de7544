#include "Platform/Sdl/SdlAudioDevice.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "Platform/Sdl/Mp3File.hpp"

namespace quenzy {
namespace {

/// 23 ms.
constexpr int SAMPLES_PER_BUFFER = 1024;
constexpr int EVERY_CHANNEL = -1;

/// In the sounds' own format whatever the card's, so that no loop is resampled and loses its join.
bool openMixer() {
    return Mix_OpenAudioDevice(Mp3File::SAMPLE_RATE, AUDIO_S16SYS, Mp3File::CHANNELS, SAMPLES_PER_BUFFER,
                               nullptr, 0) == 0;
}

}  // namespace

/// A sound whose samples arrive later.
class SdlAudioDevice::Clip final : public Sound {
public:
    Clip(std::filesystem::path file, Millis length) : Sound(length), file_(std::move(file)) {}

    /// Only for the worker's thread.
    void decode() const {
        if (!isReady_) {
            samples_ = Mp3File(file_).decode();
            chunk_ = {.abuf = reinterpret_cast<Uint8*>(samples_.data()),
                      .alen = static_cast<Uint32>(samples_.size() * sizeof(std::int16_t)),
                      .volume = MIX_MAX_VOLUME};
            isReady_ = true;
        }
    }

    /// Null until it is decoded.
    Mix_Chunk* chunk() const { return isReady_ ? &chunk_ : nullptr; }

private:
    std::filesystem::path file_;
    mutable std::vector<std::int16_t> samples_;
    mutable Mix_Chunk chunk_{};
    mutable std::atomic<bool> isReady_ = false;
};

SdlAudioDevice::SdlAudioDevice() : audio_(SDL_INIT_AUDIO), isOpen_(audio_.isRunning() && openMixer()) {
    if (isOpen_) {
        Mix_AllocateChannels(CHANNELS);
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    if (isOpen_) {
        Mix_CloseAudio();
    }
}

void SdlAudioDevice::update() {
    for (int index = 0; index < CHANNELS; ++index) {
        Play& play = plays_.at(index);
        if (Mix_Chunk* const chunk = play.isWaiting ? play.clip->chunk() : nullptr) {
            play.isWaiting = false;
            Mix_PlayChannel(index, chunk, play.loops);
        }
    }
}

std::shared_ptr<const Sound> SdlAudioDevice::load(const std::filesystem::path& file) {
    const std::optional<Millis> length = Mp3File(file).length();
    if (!length) {
        return nullptr;
    }
    const auto clip = std::make_shared<const Clip>(file, *length);
    if (isOpen_) {
        worker_.post(decoding(clip));
    }
    return clip;
}

void SdlAudioDevice::start(int channel, const std::shared_ptr<const Sound>& sound, int loops) {
    if (!isOpen_) {
        return;
    }
    halt(channel);
    const auto clip = std::static_pointer_cast<const Clip>(sound);
    plays_.at(channel - 1) = {clip, loops, true};
    if (clip->chunk() == nullptr) {
        worker_.postUrgent(decoding(clip));
    }
    update();
}

void SdlAudioDevice::halt(int channel) {
    if (isOpen_) {
        Mix_HaltChannel(channel - 1);
        plays_.at(channel - 1) = {};
    }
}

void SdlAudioDevice::setGain(int channel, float gain) {
    if (isOpen_) {
        Mix_Volume(channel - 1, static_cast<int>(std::lround(std::clamp(gain, 0.0F, 1.0F) * MIX_MAX_VOLUME)));
    }
}

void SdlAudioDevice::setPaused(bool paused) {
    if (isOpen_) {
        paused ? Mix_Pause(EVERY_CHANNEL) : Mix_Resume(EVERY_CHANNEL);
    }
}

Worker::Chore SdlAudioDevice::decoding(std::weak_ptr<const Clip> clip) {
    return [clip = std::move(clip)] {
        if (const auto wanted = clip.lock()) {
            wanted->decode();
        }
    };
}

}  // namespace quenzy
