#pragma once

#include <optional>

#include "Baker/Sound/Clip.hpp"
#include "Baker/Sound/Mp3.hpp"
#include "Baker/Sound/Spectrum.hpp"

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
    double firstSample;  ///< the level of the first frame, in dBFS
    double lowShare;     ///< of the energy, below 250 Hz
    std::optional<Partial> partial;
    std::optional<Partial> ring;  ///< the loudest partial after the strike, which the ear holds as the pitch
    std::optional<Joins> joins;   ///< for a loop
};

/// The last stage of every sound: a gentle bus compressor, the gain that brings the sound to its integrated
/// `loudness` (LUFS), and a true-peak limiter. A loop is treated as the circle it is played as, so that its
/// join stays seamless.
void master(Clip& clip, double loudness, Playback playback);

/// `secondsPerBar` sets where a loop's bar lines are.
Measurement measure(const Clip& clip, Playback playback, double secondsPerBar = 2);

}  // namespace quenzy::baker
