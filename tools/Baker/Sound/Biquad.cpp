/*
 * Works out coefficients for the filter that `Biquad` runs. `polesAt` sets the feedback terms, and
 * each kind then derives its zeros from them, scaled so that the passed band keeps its level.
 */
#include "Baker/Sound/Biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Baker/Sound/Clip.hpp"

namespace quenzy::baker {
namespace {

// 19845 Hz, short of the 22050 Hz at which `sin(angle)`, and with it the damping, would vanish.
constexpr double HIGHEST_STABLE = 0.45 * SAMPLE_RATE;

/// The poles that all kinds of filter share; the zeros are left to the caller.
Biquad::Tuning polesAt(double hertz, double resonance) {
    const double angle = 2 * std::numbers::pi * std::min(hertz, HIGHEST_STABLE) / SAMPLE_RATE;
    const double damping = std::sin(angle) / (2 * resonance);
    return {.a1 = -2 * std::cos(angle) / (1 + damping), .a2 = (1 - damping) / (1 + damping)};
}

}  // namespace

Biquad::Tuning Biquad::bandPass(double hertz, double resonance) {
    Tuning tuning = polesAt(hertz, resonance);
    // Gives a gain of 1 at the centre, whatever the resonance.
    tuning.b0 = (1 - tuning.a2) / 2;
    tuning.b2 = -tuning.b0;
    return tuning;
}

Biquad::Tuning Biquad::highPass(double hertz, double resonance) {
    Tuning tuning = polesAt(hertz, resonance);
    tuning.b0 = tuning.b2 = (1 - tuning.a1 + tuning.a2) / 4;
    tuning.b1 = -2 * tuning.b0;
    return tuning;
}

Biquad::Tuning Biquad::lowPass(double hertz, double resonance) {
    Tuning tuning = polesAt(hertz, resonance);
    // Gives a gain of 1 at 0 Hz.
    tuning.b0 = tuning.b2 = (1 + tuning.a1 + tuning.a2) / 4;
    tuning.b1 = 2 * tuning.b0;
    return tuning;
}

}  // namespace quenzy::baker
