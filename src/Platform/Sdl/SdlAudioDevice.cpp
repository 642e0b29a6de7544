/*
 * Plays sounds through SDL_mixer on more voices than there are channels, so that one play can fade
 * out while the next begins. `load` gets the length, if possible from what `learn` read ahead, and
 * posts the decoding. `start` binds the channel to a free voice, and `begin` plays it once its
 * clip is decoded, at once or from a later `update`. `halt` merely starts a ramp to silence, which
 * `update` completes. The mixer's thread shares each voice's level under its lock, and the worker
 * hands over samples through an atomic flag.
 */
#include "Platform/Sdl/SdlAudioDevice.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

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
    // The 0 at the end permits no change of format, and `applyLevel` relies on that when it treats
    // the mixer's buffer as 16-bit samples.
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
        // Both `load` and `start` may post the same clip; the second run finds it ready and leaves
        // alone the samples that may be playing.
        if (!isReady_) {
            samples_ = Mp3File(file_).decode();
            // The chunk points into `samples_` and owns nothing, so the clip has to outlive its
            // play.
            chunk_ = {.abuf = reinterpret_cast<Uint8*>(samples_.data()),
                      .alen = static_cast<Uint32>(samples_.size() * sizeof(std::int16_t)),
                      .volume = MIX_MAX_VOLUME};
            // Set last, so that whoever sees the flag also sees a finished chunk.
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
        Mix_AllocateChannels(VOICES);
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    if (isOpen_) {
        // Closed before the members go, as the mixer's thread holds pointers into `voices_`.
        Mix_CloseAudio();
    }
}

void SdlAudioDevice::update() {
    for (int voice = 0; voice < VOICES; ++voice) {
        begin(voice);
        endIfSilent(voice);
    }
    pauseIfSilent();
}

void SdlAudioDevice::learn(const std::filesystem::path& file) {
    worker_.postUrgent([this, file] {
        // Read before the lock is taken, so that `isLearnt` and `lengthOf` do not wait for the
        // disk.
        const Learnt learnt = read(file);
        const std::scoped_lock lock(learntLock_);
        learnt_.insert_or_assign(file, learnt);
    });
}

/// The file's size and time of writing before its header, so that a file written meanwhile does not pass
/// for the one that was read.
SdlAudioDevice::Learnt SdlAudioDevice::read(const std::filesystem::path& file) {
    Learnt learnt;
    std::error_code missing;
    learnt.size = std::filesystem::file_size(file, missing);
    learnt.written = std::filesystem::last_write_time(file, missing);
    if (missing) {
        // Without a size the entry proves nothing, and `lengthOf` reads the file itself.
        return {};
    }
    learnt.length = Mp3File(file).length();
    return learnt;
}

bool SdlAudioDevice::isLearnt(const std::filesystem::path& file) {
    const std::scoped_lock lock(learntLock_);
    return learnt_.contains(file);
}

std::optional<Millis> SdlAudioDevice::lengthOf(const std::filesystem::path& file) {
    std::optional<Learnt> learnt;
    {
        const std::scoped_lock lock(learntLock_);
        if (const auto found = learnt_.find(file); found != learnt_.end()) {
            learnt = found->second;
            // An entry serves one load; the next load of the file needs another `learn` or reads
            // the length itself.
            learnt_.erase(found);
        }
    }
    if (learnt && learnt->size) {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(file, missing);
        const auto written = std::filesystem::last_write_time(file, missing);
        if (!missing && size == *learnt->size && written == learnt->written) {
            // An absent length is an answer too: an unchanged file that was found to be no MP3 is
            // not opened again.
            return learnt->length;
        }
    }
    ++lengthsReadOnTheSpot_;
    return Mp3File(file).length();
}

std::shared_ptr<const Sound> SdlAudioDevice::load(const std::filesystem::path& file) {
    const std::optional<Millis> length = lengthOf(file);
    if (!length) {
        return nullptr;
    }
    const auto clip = std::make_shared<const Clip>(file, *length);
    // Without an open mixer the clip still has its length, but its samples are not needed.
    if (isOpen_) {
        worker_.post(decoding(clip));
    }
    return clip;
}

void SdlAudioDevice::start(int channel, const std::shared_ptr<const Sound>& sound, int loops, float gain) {
    if (!isOpen_) {
        return;
    }
    // This comes before the search for a voice: the channel's old play is then marked as ending
    // and keeps its voice while it fades.
    halt(channel);
    const int number = takeFreeVoice();
    Voice& voice = voices_.at(number);
    voice.clip = std::static_pointer_cast<const Clip>(sound);
    voice.loops = loops;
    voice.channel = channel;
    voice.isWaiting = true;
    {
        const std::scoped_lock lock(voice.levelLock);
        voice.level.set(gain);
    }
    // Channels count from 1 and voices from 0, with 0 kept for none: channel 3 on voice 7 stores 8
    // at index 2.
    voiceNumbers_.at(channel - 1) = number + 1;
    if (voice.clip->chunk() == nullptr) {
        // `load` has posted this already, but perhaps behind other sounds; the urgent post moves
        // it forward.
        worker_.postUrgent(decoding(voice.clip));
    }
    begin(number);
}

void SdlAudioDevice::halt(int channel) {
    Voice* const voice = voiceOf(channel);
    if (voice == nullptr) {
        return;
    }
    voiceNumbers_.at(channel - 1) = 0;
    voice->channel = 0;
    // A play that still waits has made no sound, so there is nothing to ramp down and the voice is
    // free at once.
    if (std::exchange(voice->isWaiting, false)) {
        return;
    }
    const std::scoped_lock lock(voice->levelLock);
    voice->level.silence();
    voice->isEnding = true;
}

void SdlAudioDevice::setGain(int channel, float gain, Millis time) {
    if (Voice* const voice = voiceOf(channel)) {
        const std::scoped_lock lock(voice->levelLock);
        voice->level.rampTo(gain, time);
    }
}

void SdlAudioDevice::setPaused(bool paused) {
    if (!isOpen_) {
        return;
    }
    // Resuming also calls off a pause that is still waiting for its ramps.
    isPausing_ = paused;
    if (paused) {
        for (Voice& voice : voices_) {
            const std::scoped_lock lock(voice.levelLock);
            voice.level.silence();
        }
        pauseIfSilent();
    } else {
        // The plays come back at silence, and the next frame's levels bring them up again.
        Mix_Resume(EVERY_CHANNEL);
    }
}

// Runs on the mixer's thread for each buffer it mixes. A buffer of 4096 bytes holds 2048 samples,
// 1024 for each side.
void SdlAudioDevice::applyLevel(int /*voice*/, void* samples, int bytes, void* self) {
    Voice& voice = *static_cast<Voice*>(self);
    const std::scoped_lock lock(voice.levelLock);
    voice.level.apply(
        {static_cast<std::int16_t*>(samples), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

SdlAudioDevice::Voice* SdlAudioDevice::voiceOf(int channel) {
    const int number = isOpen_ ? voiceNumbers_.at(channel - 1) : 0;
    return number == 0 ? nullptr : &voices_.at(number - 1);
}

int SdlAudioDevice::takeFreeVoice() {
    for (int voice = 0; voice < VOICES; ++voice) {
        if (isFree(voice)) {
            return voice;
        }
    }
    // Every channel busy and as many plays still ramping down: one of those is cut at once.
    const auto ending = std::ranges::find_if(voices_, &Voice::isEnding);
    const int voice = ending == voices_.end() ? 0 : static_cast<int>(ending - voices_.begin());
    Mix_HaltChannel(voice);
    voices_.at(voice).isEnding = false;
    return voice;
}

bool SdlAudioDevice::isFree(int voice) {
    const Voice& it = voices_.at(voice);
    // A play that ran out by itself still belongs to its channel, and its voice is not free until
    // that channel is halted or started again.
    return it.channel == 0 && !it.isWaiting && !it.isEnding && Mix_Playing(voice) == 0;
}

void SdlAudioDevice::begin(int voice) {
    Voice& it = voices_.at(voice);
    // Does nothing for a voice that is not waiting or whose clip is not decoded, so `update` can
    // call it for every voice.
    if (Mix_Chunk* const chunk = it.isWaiting ? it.clip->chunk() : nullptr) {
        it.isWaiting = false;
        // The level goes on before the play, since the mixer drops a channel's effects when a play ends.
        Mix_RegisterEffect(voice, applyLevel, nullptr, &it);
        Mix_PlayChannel(voice, chunk, it.loops);
    }
}

void SdlAudioDevice::endIfSilent(int voice) {
    Voice& it = voices_.at(voice);
    if (!it.isEnding) {
        return;
    }
    // A sound may run out before its ramp does; the second test frees its voice all the same.
    if (isSilent(it) || Mix_Playing(voice) == 0) {
        Mix_HaltChannel(voice);
        it.isEnding = false;
    }
}

bool SdlAudioDevice::isSilent(Voice& voice) {
    // Not held while the mixer is called, as the mixer holds its own lock while it takes this one.
    const std::scoped_lock lock(voice.levelLock);
    return voice.level.isSilent();
}

void SdlAudioDevice::pauseIfSilent() {
    if (!isPausing_) {
        return;
    }
    for (int voice = 0; voice < VOICES; ++voice) {
        // Idle voices are passed over, since a level left above silence on one of them would hold
        // up the pause for good.
        if (Mix_Playing(voice) != 0 && !isSilent(voices_.at(voice))) {
            return;
        }
    }
    isPausing_ = false;
    Mix_Pause(EVERY_CHANNEL);
}

Worker::Chore SdlAudioDevice::decoding(std::weak_ptr<const Clip> clip) {
    // Holding the clip weakly spares the decoding of a sound that was dropped while it queued; the
    // lock keeps it alive during the work.
    return [clip = std::move(clip)] {
        if (const auto wanted = clip.lock()) {
            wanted->decode();
        }
    };
}

}  // namespace quenzy
