/*
 * Keeps loaded sounds in one map by name and follows the channel of each one's latest play. Every
 * play carries a number and a weak pointer to its record, by which `finish` tells whether the
 * sound still exists and whether a newer play has taken over. `playPassing` goes the same way,
 * with a count on top that frees the sound.
 */
#include "Services/Util/AudioManager.hpp"

namespace quenzy {

void AudioManager::loadSound(const FileRef& file) {
    if (file.name.empty() || isLoaded(file.name)) {
        return;
    }
    // A failed load leaves no record, so a later call tries again.
    if (auto sound = Audio::getInstance().loadSound(file)) {
        getInstance().soundHandler_.emplace(file.name, std::make_shared<Record>(Record{std::move(sound)}));
    }
}

bool AudioManager::isLoaded(std::string_view name) {
    return find(name) != nullptr;
}

void AudioManager::dispose(std::string_view name) {
    // Comes before the erasing, since the channel is found through the record.
    stop(name);
    getInstance().soundHandler_.erase(std::string(name));
}

bool AudioManager::play(std::string_view name, PlayOptions options) {
    const auto record = find(name);
    if (!record) {
        return false;
    }
    // The number is stored in the record only once the play has a channel, so a failed attempt
    // leaves an earlier play as the latest. The callback shares this object and therefore sees the
    // channel that is filled in afterwards.
    const auto play = std::make_shared<Play>(Play{record, record->playCount + 1, options.onComplete});
    options.onComplete = getInstance().scope_.bind([play] { finish(*play); });
    play->channel = Audio::getInstance().play(record->handle, std::move(options));
    if (play->channel == 0) {
        return false;
    }
    record->channel = play->channel;
    record->playCount = play->number;
    return true;
}

bool AudioManager::playPassing(const FileRef& file, PlayOptions options) {
    if (!isLoaded(file.name)) {
        loadSound(file);
        if (const auto loaded = find(file.name)) {
            loaded->isPassing = true;
        }
    }
    const auto record = find(file.name);
    // A sound that a screen loaded itself is played in the ordinary way and stays loaded.
    if (!record || !record->isPassing) {
        return play(file.name, std::move(options));
    }
    options.onComplete = getInstance().scope_.bind([name = file.name, then = std::move(options.onComplete)] {
        endPassingPlay(name);
        then();
    });
    // Counted before the start and taken back if that fails, which also frees a sound with no
    // other passing play. Two overlapping plays count 2, 1, 0, and only the last end disposes of
    // it.
    ++record->passingPlays;
    if (!play(file.name, std::move(options))) {
        endPassingPlay(file.name);
        return false;
    }
    return true;
}

void AudioManager::endPassingPlay(std::string_view name) {
    const auto record = find(name);
    if (record && record->isPassing && --record->passingPlays == 0) {
        dispose(name);
    }
}

void AudioManager::fade(std::string_view name, Millis time, float volume) {
    if (const auto channel = channelOf(name)) {
        Audio::getInstance().fade(*channel, time, volume);
    }
}

void AudioManager::fadeOut(std::string_view name, Millis time) {
    if (const auto channel = channelOf(name)) {
        Audio::getInstance().fadeOut(*channel, time);
    }
}

void AudioManager::stop(std::string_view name) {
    if (const auto channel = channelOf(name)) {
        Audio::getInstance().stop(*channel);
        find(name)->channel.reset();
    }
}

std::shared_ptr<AudioManager::Record> AudioManager::find(std::string_view name) {
    const auto& records = getInstance().soundHandler_;
    const auto found = records.find(name);
    return found == records.end() ? nullptr : found->second;
}

std::optional<int> AudioManager::channelOf(std::string_view name) {
    const auto record = find(name);
    return record ? record->channel : std::nullopt;
}

void AudioManager::finish(const Play& play) {
    // Also after a sound that was freed: a channel left faded would mute whatever plays on it next.
    Audio::getInstance().setVolume(play.channel, 1);
    // The lock keeps the record alive while `onComplete` runs, even if that disposes of the sound.
    if (const auto record = play.record.lock()) {
        // When play 1 ends while play 2 is sounding, the numbers differ and the channel of play 2
        // is kept.
        if (record->playCount == play.number) {
            record->channel.reset();
        }
        play.onComplete();
    }
}

}  // namespace quenzy
