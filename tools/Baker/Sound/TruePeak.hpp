#pragma once

#include <vector>

#include "Baker/Sound/Clip.hpp"

namespace quenzy::baker {

/// Per frame, the highest level that the wave reaches from that frame to the next, in either channel, as a
/// decoder rebuilds it between the samples (ITU-R BS.1770: four times oversampled).
std::vector<float> truePeaksOf(const Clip& clip);

/// The highest of them; full scale is 1.
double truePeakOf(const Clip& clip);

}  // namespace quenzy::baker
