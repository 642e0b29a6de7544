#pragma once

#include <optional>

#include "Baker/Sound/Clip.hpp"

namespace quenzy::baker {

/// The share of the clip's energy below `hertz`, from 0 to 1.
double shareBelow(const Clip& clip, double hertz);

/// The partial that rings loudest in the clip's first moments from frame `from` on, and how much of the
/// energy there it holds.
struct Partial {
    double hertz;
    double share;  ///< of the energy, from 0 to 1
};
std::optional<Partial> strongestPartialOf(const Clip& clip, std::size_t from = 0);

/// How far `hertz` lies from the nearest note of equal temperament (A4 = 440 Hz), in cents.
double centsOffTune(double hertz);

/// How the level of a loop moves where it begins again, against how it moves at its own bar lines: each
/// the level of the 50 ms after the point less that of the 50 ms before it, in dB.
struct Joins {
    double join;
    double lowest;  ///< of the steps at the bar lines
    double highest;
};
Joins joinsOf(const Clip& loop, double secondsPerBar);

}  // namespace quenzy::baker
