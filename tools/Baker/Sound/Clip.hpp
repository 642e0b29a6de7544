#pragma once

#include <cstddef>
#include <vector>

#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {

constexpr int SAMPLE_RATE = 44100;

std::size_t framesIn(double seconds);
double secondsIn(std::size_t frames);
double gainOf(double decibels);

/// A stretch of stereo sound; full scale is 1.
struct Clip {
    std::vector<float> left;
    std::vector<float> right;

    std::size_t frames() const { return left.size(); }
    double peak() const;
    /// The frames up to the last one that exceeds `threshold`.
    std::size_t framesAbove(double threshold) const;

    /// Cuts the clip, or adds silence.
    void resize(std::size_t frames);
    /// Adds `other` from the frame `start` on, growing as needed.
    void mix(const Clip& other, std::size_t start, double gain, double pan = 0);
    void amplify(double gain);
    /// Multiplies the first `frames` by the curve, and the rest by its last value.
    void shape(const Curve& curve, std::size_t frames);
    /// Both along the same S-shaped curve.
    void fadeIn(std::size_t frames);
    void fadeOut(std::size_t frames);
    /// Lays what rings on after `frames` over the beginning, as it sounds when the clip is looped.
    void wrap(std::size_t frames);
};

}  // namespace quenzy::baker
