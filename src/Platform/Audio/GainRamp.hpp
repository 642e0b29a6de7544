#pragma once

#include <cstdint>
#include <span>

#include "Platform/Time/Millis.hpp"

namespace quenzy {

/// The level of one voice, moved sample by sample, so that neither a fade nor a stop is heard as a click.
/// A volume goes in a straight line and is heard through a cubic taper: a fade then sounds even to the
/// ear, and its last milliseconds are silent rather than merely quiet.
class GainRamp {
public:
    /// No change of level, and no stop, takes less than this.
    static constexpr Millis SHORTEST = 8ms;

    GainRamp(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(channels) {}

    /// At once; for a voice that is not sounding yet.
    void set(float volume);
    /// From where it is now to `volume` (0 to 1) over `time`, or over `SHORTEST` where that is longer.
    void rampTo(float volume, Millis time);
    /// To 0 over `SHORTEST`, or sooner if it is on its way there already.
    void silence();
    /// Scales interleaved samples in place, and moves on by as many frames.
    void apply(std::span<std::int16_t> samples);

    float volume() const { return static_cast<float>(volume_); }
    /// Whether it has reached 0 and means to stay there: everything that `apply` gives from now is silence.
    bool isSilent() const { return volume_ == 0 && framesLeft_ == 0; }

private:
    std::int64_t framesIn(Millis time) const;

    int sampleRate_;
    int channels_;
    double volume_ = 0;
    double target_ = 0;
    double step_ = 0;
    std::int64_t framesLeft_ = 0;
};

}  // namespace quenzy
