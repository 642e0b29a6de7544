/*
 * Keeps the timing of sounds on numbered channels and tells the device what to play and how loud.
 * A play takes a free channel and notes the moments at which it runs out or is cut off; update
 * compares these with the game clock each frame, frees what is over and renews the gain of the
 * rest. What is heard is the product of master volume, channel volume and fade-in. Completions are
 * only queued when a channel is freed, and update calls them at its end, never from within play or
 * stop.
 */
#include "Platform/Audio/Audio.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Audio/GainRamp.hpp"
#include "Platform/Core/ErrorTrap.hpp"
#include "Platform/System/Files.hpp"
#include "Platform/Time/Timeline.hpp"

namespace quenzy {

// A ramp from 0 to 1 that starts at 1000 ms and takes 200 gives 0.25 at 1050. One of no length has
// ended as it starts, so the division by zero is not reached.
float Audio::Ramp::at(Millis now) const {
    return hasCome(end(), now) ? to : std::lerp(from, to, static_cast<float>((now - start) / time));
}

// Silences the device; the completions this queues are dropped, not called.
Audio::~Audio() {
    stopAll();
}

std::shared_ptr<const Sound> Audio::loadSound(const FileRef& file) {
    return device_.load(Files::getInstance().pathOf(file));
}

void Audio::prefetchSound(const FileRef& file) {
    device_.learn(Files::getInstance().pathOf(file));
}

int Audio::play(std::shared_ptr<const Sound> sound, PlayOptions options) {
    const int number = sound ? takeFreeChannel() : 0;
    if (number == 0) {
        return 0;
    }
    const Millis now = Timeline::now();
    Channel& channel = at(number);
    channel.sound = std::move(sound);
    // A one-shot begins on silence in its file; a loop begins wherever its circle is cut, so it rises.
    const Millis fadeIn = options.loops == 0 ? options.fadeIn : std::max(options.fadeIn, GainRamp::SHORTEST);
    channel.fadeIn = {0, 1, now, fadeIn};
    channel.onComplete = std::move(options.onComplete);
    if (options.loops != LOOP_FOREVER) {
        // The first time counts too: 500 ms with 2 loops runs out after 1500 ms.
        channel.runsOut = now + channel.sound->length() * (options.loops + 1);
    }
    if (options.duration) {
        channel.cutOff = now + *options.duration;
    }
    device_.start(number, channel.sound, options.loops, gainAt(number, now));
    // Sends the device on its way up at once, rather than at the next update.
    applyGain(number);
    return number;
}

// Does nothing on an idle channel. The number must be from 1 to 32: the 0 that play answers on
// failure makes the array's at() throw.
void Audio::stop(int channel) {
    if (isPlaying(channel)) {
        device_.halt(channel);
        release(channel);
    }
}

void Audio::stopAll() {
    for (int channel = 1; channel <= AudioDevice::CHANNELS; ++channel) {
        stop(channel);
    }
}

// Starts from the level of this moment, so a fade that replaces another does not jump. The device
// hears of it at the next applyGain.
void Audio::fade(int channel, Millis time, float volume) {
    at(channel).volume = {this->volume(channel), volume, Timeline::now(), time};
}

void Audio::fadeOut(int channel, Millis time) {
    if (isPlaying(channel)) {
        fade(channel, time, 0);
        const Millis end = Timeline::now() + time;
        // An earlier cut-off stands: one at 800 ms is kept when the fade would end at 1000.
        at(channel).cutOff = std::min(at(channel).cutOff.value_or(end), end);
    }
}

float Audio::volume(int channel) const {
    return at(channel).volume.at(Timeline::now());
}

void Audio::setVolume(int channel, float volume) {
    fade(channel, Millis::zero(), volume);
    applyGain(channel);
}

void Audio::setMasterVolume(float volume) {
    masterVolume_ = volume;
    for (int channel = 1; channel <= AudioDevice::CHANNELS; ++channel) {
        applyGain(channel);
    }
}

void Audio::update() {
    for (int channel = 1; channel <= AudioDevice::CHANNELS; ++channel) {
        if (isPlaying(channel)) {
            updateChannel(channel);
        }
    }
    // The queue is emptied first, as a completion may stop a sound and so add to it; that entry
    // waits for the next frame.
    for (const auto& completion : std::exchange(completions_, {})) {
        ErrorTrap::run(completion);
    }
}

int Audio::takeFreeChannel() {
    // Going round lets a sound's tail ring out, and its volume be put back, before the channel is reused.
    for (int tried = 0; tried < AudioDevice::CHANNELS; ++tried) {
        // Steps from 1 to 32 and round again: 32 % 32 + 1 is 1.
        lastTaken_ = lastTaken_ % AudioDevice::CHANNELS + 1;
        if (!isPlaying(lastTaken_)) {
            return lastTaken_;
        }
    }
    return 0;
}

void Audio::updateChannel(int channel) {
    const auto isPast = [now = Timeline::now()](std::optional<Millis> moment) {
        return moment && hasCome(*moment, now);
    };
    // A cut-off must halt the device, whereas a sound that has run out ends by itself and only its
    // channel is freed.
    if (isPast(at(channel).cutOff)) {
        stop(channel);
    } else if (isPast(at(channel).runsOut)) {
        release(channel);
    } else {
        applyGain(channel);
    }
}

void Audio::applyGain(int channel) {
    if (!isPlaying(channel)) {
        return;
    }
    // The device draws the line to the next corner of the level sample by sample; asked again each
    // frame, it follows a fade that meets a fade-in as well.
    const Millis now = Timeline::now();
    // With the volume's ramp ending at 900 ms, the fade-in's at 600 and now at 500, the corner is
    // 600: the device gets the gain of that moment, to be reached in 100 ms.
    std::optional<Millis> corner;
    for (const Ramp* ramp : {&at(channel).volume, &at(channel).fadeIn}) {
        if (!hasCome(ramp->end(), now)) {
            corner = std::min(corner.value_or(ramp->end()), ramp->end());
        }
    }
    device_.setGain(channel, gainAt(channel, corner.value_or(now)), corner.value_or(now) - now);
}

float Audio::gainAt(int channel, Millis moment) const {
    return masterVolume_ * at(channel).volume.at(moment) * at(channel).fadeIn.at(moment);
}

void Audio::release(int channel) {
    completions_.push_back(std::move(at(channel).onComplete));
    // Everything but the volume is reset. A channel faded to 0 therefore stays silent for its next
    // play until its volume is set again.
    at(channel) = {.volume = at(channel).volume};
}

}  // namespace quenzy
