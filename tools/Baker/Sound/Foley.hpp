#pragma once

#include <random>

#include "Baker/Sound/Clip.hpp"
#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {

/// Synthesises what no instrument plays: wind, ratchets, coins, bubbles, animals. A seed fixes every sample.
class Foley {
public:
    explicit Foley(std::string_view seed);

    Clip play(const Effect& effect);

private:
    Clip grain(const Effect& effect, double pitchFactor);

    std::mt19937 random_;
};

}  // namespace quenzy::baker
