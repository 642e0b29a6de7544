#pragma once

#include "Baker/Sound/Clip.hpp"
#include "Baker/Sound/Mp3.hpp"

namespace quenzy::baker {

/// The true peak that no finished sound exceeds, in dB. MP3 coding overshoots by a few tenths of a dB, so the
/// stage aims a little lower.
constexpr double TRUE_PEAK_CEILING = -1;

/// What the table of the finished sounds shows of each.
struct Measurement {
    double seconds;
    double loudness;        ///< integrated, in LUFS
    double truePeak;        ///< in dBTP
    double leadingSilence;  ///< seconds before the sound is first heard
    /// For a loop, the step from its last frame to its first, against the largest step within 20 ms of the
    /// join: above 1 it clicks.
    double seam;
};

/// The last stage of every sound: a gentle bus compressor, the gain that brings the sound to its integrated
/// `loudness` (LUFS), and a true-peak limiter. A loop is treated as the circle it is played as, so that its
/// join stays seamless.
void master(Clip& clip, double loudness, Playback playback);

Measurement measure(const Clip& clip, Playback playback);

}  // namespace quenzy::baker
