/*
 * Reads a curve by blending the two points around the asked position.
 */
#include "Baker/Sound/Score.hpp"

#include <algorithm>
#include <cmath>

namespace quenzy::baker {

// Needs at least one point. With points 0, 10 and 20, a progress of 0.75 is position 1.5, hence
// 15.
double Curve::at(double progress) const {
    const std::size_t last = points.size() - 1;
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(last);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(points[index], points[std::min(index + 1, last)], position - static_cast<double>(index));
}

}  // namespace quenzy::baker
