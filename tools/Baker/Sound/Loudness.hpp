#pragma once

#include "Baker/Sound/Clip.hpp"

namespace quenzy::baker {

/// The window of the "momentary" loudness of ITU-R BS.1770, in seconds.
constexpr double MOMENT = 0.4;

/// How loud the clip's loudest `window` seconds are to the ear, in LUFS.
double loudnessOf(const Clip& clip, double window = MOMENT);

/// The gated loudness of the whole clip after ITU-R BS.1770, in LUFS. A clip shorter than one block of
/// 400 ms is measured as that block, with silence after the clip.
double integratedLoudnessOf(const Clip& clip);

}  // namespace quenzy::baker
