#pragma once

#include <functional>

#include "Baker/Kit/Image.hpp"
#include "Rules/SpriteDescriptor.hpp"

namespace quenzy::baker {

/// Which frame of an animation is being drawn.
struct Beat {
    int frame = 0;  ///< From 0.
    int frames = 1;
    Size size;  ///< The size at which the frame is shown.

    /// From 0 to just short of 1, so that a loop closes.
    double phase() const { return 1.0 * frame / frames; }
    /// From 0 to exactly 1, for an animation that plays once.
    double progress() const { return frames > 1 ? frame / (frames - 1.0) : 1; }
};

using Animation = std::function<Image(const Beat&)>;

/// Lays the frames out row by row, each shrunk by a border of one pixel that repeats its edge.
/// Throws when a frame does not have the size at which it is shown.
Image sheet(const SheetRecord& record, const Animation& animation);

/// Swings between -1 and 1, from 0, `cycles` times as `phase` runs from 0 to 1.
inline double wave(double phase, double cycles = 1) {
    return std::sin(TAU * phase * cycles);
}

/// Rises from 0 to 1 and falls back, `cycles` times as `phase` runs from 0 to 1.
inline double swell(double phase, double cycles = 1) {
    return (1 - std::cos(TAU * phase * cycles)) / 2;
}

/// Eases from 0 to 1 as `time` runs from `start` to `end`: one step of a scene.
inline double ramp(double time, double start, double end) {
    const double t = std::clamp((time - start) / (end - start), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace quenzy::baker
