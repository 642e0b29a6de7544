/*
 * Finds how high the wave rises between samples by rebuilding three extra points after each frame
 * with a table of windowed sinc weights. The table is filled once per call of truePeaksOf, which
 * scans both channels and keeps the higher result for each frame; truePeakOf reduces that to a
 * single figure.
 */
#include "Baker/Sound/TruePeak.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quenzy::baker {
namespace {

constexpr int PHASES = 4;
constexpr int REACH = 6;  // frames on each side that an interpolated point draws on
// One weight per quarter frame from -6 to +6 with the middle one included: 2 * 6 * 4 + 1 = 49.
constexpr int TAPS = 2 * REACH * PHASES + 1;

/// A windowed sinc that fills in the three points between two frames.
class Interpolator {
public:
    Interpolator() {
        for (int tap = 0; tap < TAPS; ++tap) {
            const double offset = static_cast<double>(tap - REACH * PHASES) / PHASES;
            // At offset 0 the quotient would be 0 / 0, so its limit of 1 is put in.
            const double sinc =
                offset == 0 ? 1 : std::sin(std::numbers::pi * offset) / (std::numbers::pi * offset);
            // Dividing by REACH + 1 puts the window's zeros at 7 frames, so the outermost weights
            // at 6 still count a little.
            const double blackman = 0.42 + 0.5 * std::cos(std::numbers::pi * offset / (REACH + 1)) +
                                    0.08 * std::cos(2 * std::numbers::pi * offset / (REACH + 1));
            taps_[static_cast<std::size_t>(tap)] = sinc * blackman;
        }
    }

    /// The point `phase` quarters of a frame after `frame`.
    double at(const std::vector<float>& channel, std::size_t frame, int phase) const {
        double sum = 0;
        for (int distance = -REACH; distance <= REACH; ++distance) {
            // The weight wanted is the one at phase / 4 - distance frames: phase 1 and distance 0
            // give tap 25, an offset of 0.25. Phase 1 and distance -6 give tap 49, past the table,
            // which the test below skips. Frames outside the clip are skipped too and so count as
            // silence.
            const int tap = REACH * PHASES + phase - distance * PHASES;
            const auto source = static_cast<std::ptrdiff_t>(frame) + distance;
            if (tap >= 0 && tap < TAPS && source >= 0 && source < std::ssize(channel)) {
                sum += taps_[static_cast<std::size_t>(tap)] * channel[static_cast<std::size_t>(source)];
            }
        }
        return sum;
    }

private:
    std::array<double, TAPS> taps_{};
};

}  // namespace

std::vector<float> truePeaksOf(const Clip& clip) {
    const Interpolator interpolator;
    std::vector<float> peaks(clip.frames());
    for (const std::vector<float>* const channel : {&clip.left, &clip.right}) {
        for (std::size_t frame = 0; frame < clip.frames(); ++frame) {
            double highest = std::abs((*channel)[frame]);
            for (int phase = 1; phase < PHASES; ++phase) {
                highest = std::max(highest, std::abs(interpolator.at(*channel, frame, phase)));
            }
            peaks[frame] = std::max(peaks[frame], static_cast<float>(highest));
        }
    }
    return peaks;
}

double truePeakOf(const Clip& clip) {
    const std::vector<float> peaks = truePeaksOf(clip);
    // An empty clip has no largest element to dereference, so its peak is 0.
    return peaks.empty() ? 0 : *std::ranges::max_element(peaks);
}

}  // namespace quenzy::baker
