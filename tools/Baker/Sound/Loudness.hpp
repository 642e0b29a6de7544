#pragma once

#include "Baker/Sound/Clip.hpp"

namespace quenzy::baker {

/// The window of the "momentary" loudness of ITU-R BS.1770, in seconds.
constexpr double MOMENT = 0.4;

/// How loud the clip's loudest `window` seconds are to the ear, in LUFS.
double loudnessOf(const Clip& clip, double window = MOMENT);

}  // namespace quenzy::baker
