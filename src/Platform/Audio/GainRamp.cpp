/*
 * Moves a voice's volume towards its target by an equal step per frame and scales the samples by
 * the cube of it. Setting, ramping and silencing only change the target and the frames left; apply
 * does the moving.
 */
#include "Platform/Audio/GainRamp.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quenzy {
namespace {

using Sample = std::int16_t;

Sample scaled(Sample sample, double amplitude) {
    constexpr double LOWEST = std::numeric_limits<Sample>::min();
    constexpr double HIGHEST = std::numeric_limits<Sample>::max();
    return static_cast<Sample>(std::clamp(std::round(sample * amplitude), LOWEST, HIGHEST));
}

}  // namespace

void GainRamp::set(float volume) {
    volume_ = target_ = std::clamp(volume, 0.0F, 1.0F);
    framesLeft_ = 0;
}

void GainRamp::rampTo(float volume, Millis time) {
    target_ = std::clamp(volume, 0.0F, 1.0F);
    framesLeft_ = framesIn(std::max(time, SHORTEST));
    // From 1 to 0 in 8 ms at 48000 Hz is 384 frames of -1/384 each.
    step_ = (target_ - volume_) / static_cast<double>(framesLeft_);
}

void GainRamp::silence() {
    const std::int64_t shortest = framesIn(SHORTEST);
    // A ramp that reaches 0 soon enough is left alone, so repeated calls do not put off the
    // silence.
    if (target_ != 0 || framesLeft_ > shortest) {
        target_ = 0;
        framesLeft_ = shortest;
        step_ = -volume_ / static_cast<double>(framesLeft_);
    }
}

void GainRamp::apply(std::span<Sample> samples) {
    const auto width = static_cast<std::size_t>(channels_);
    for (std::size_t frame = 0; frame + width <= samples.size(); frame += width) {
        if (framesLeft_ > 0) {
            // The last step lands on the target exactly, so that a ramp to 0 ends in true silence.
            volume_ = --framesLeft_ == 0 ? target_ : volume_ + step_;
        }
        // Half volume gives an amplitude of 0.125. One level serves the whole frame, which keeps
        // its channels in balance.
        const double amplitude = volume_ * volume_ * volume_;
        for (Sample& sample : samples.subspan(frame, width)) {
            sample = scaled(sample, amplitude);
        }
    }
}

// At least one frame, since the callers divide by the result.
std::int64_t GainRamp::framesIn(Millis time) const {
    return std::max<std::int64_t>(1, std::llround(time.count() * sampleRate_ / 1000.0));
}

}  // namespace quenzy
