/*
 * Measures and edits stereo samples in place, and converts between seconds, frames and decibels.
 * The loops take their length from one channel and index both, so the two must stay equally long;
 * `resize` keeps them so.
 */
#include "Baker/Sound/Clip.hpp"

#include <algorithm>
#include <cmath>

namespace quenzy::baker {

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

double secondsIn(std::size_t frames) {
    return static_cast<double>(frames) / SAMPLE_RATE;
}

// For amplitudes, not power: -20 dB gives 0.1.
double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double Clip::peak() const {
    float highest = 0;
    for (std::size_t i = 0; i < frames(); ++i) {
        highest = std::max({highest, std::abs(left[i]), std::abs(right[i])});
    }
    return highest;
}

// Scans from the end, so quiet stretches before the last loud frame are kept. A clip with nothing
// above the threshold gives 0.
std::size_t Clip::framesAbove(double threshold) const {
    std::size_t end = frames();
    while (end > 0 && std::max(std::abs(left[end - 1]), std::abs(right[end - 1])) <= threshold) {
        --end;
    }
    return end;
}

void Clip::resize(std::size_t frames) {
    left.resize(frames);
    right.resize(frames);
}

// `pan` must lie from -1 to 1. The roots keep the summed power constant: 0 leaves both sides at
// `gain`, and 1 silences the left and raises the right by 1.41.
void Clip::mix(const Clip& other, std::size_t start, double gain, double pan) {
    resize(std::max(frames(), start + other.frames()));
    const auto leftGain = static_cast<float>(gain * std::sqrt(1 - pan));
    const auto rightGain = static_cast<float>(gain * std::sqrt(1 + pan));
    for (std::size_t i = 0; i < other.frames(); ++i) {
        left[start + i] += other.left[i] * leftGain;
        right[start + i] += other.right[i] * rightGain;
    }
}

void Clip::amplify(double gain) {
    shape({{gain}}, 0);
}

void Clip::shape(const Curve& curve, std::size_t frames) {
    // A single point needs no position, which lets `amplify` pass 0 frames without a division by
    // zero.
    const bool isFlat = curve.points.size() == 1;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const auto gain =
            static_cast<float>(isFlat ? curve.points.front() : curve.at(secondsIn(i) / secondsIn(frames)));
        left[i] *= gain;
        right[i] *= gain;
    }
}

namespace {

// Flat at both ends, so a fade sets in without a kink: a quarter of the way gives 0.16, halfway
// 0.5.
float easedGain(std::size_t frame, std::size_t frames) {
    const float share = static_cast<float>(frame) / static_cast<float>(frames);
    return share * share * (3 - 2 * share);
}

}  // namespace

void Clip::fadeIn(std::size_t frames) {
    for (std::size_t i = 0; i < std::min(frames, left.size()); ++i) {
        left[i] *= easedGain(i, frames);
        right[i] *= easedGain(i, frames);
    }
}

void Clip::fadeOut(std::size_t frames) {
    for (std::size_t fromEnd = 0; fromEnd < std::min(frames, left.size()); ++fromEnd) {
        left[left.size() - 1 - fromEnd] *= easedGain(fromEnd, frames);
        right[left.size() - 1 - fromEnd] *= easedGain(fromEnd, frames);
    }
}

void Clip::wrap(std::size_t frames) {
    for (std::size_t i = frames; i < left.size(); ++i) {
        // The remainder folds a tail longer than the loop over it repeatedly: with 4 frames, frame
        // 9 lands on frame 1.
        left[i % frames] += left[i];
        right[i % frames] += right[i];
    }
    resize(frames);
}

}  // namespace quenzy::baker
