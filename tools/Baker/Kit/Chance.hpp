/*
 * Turns a 64-bit seed into a repeatable stream of numbers. Each draw advances the state, so an
 * added or reordered draw changes the values after it.
 */
#pragma once

#include <cstdint>

#include "Baker/Kit/Geometry.hpp"

namespace quenzy::baker {

/// Random numbers that are the same in every bake (SplitMix64).
class Chance {
public:
    explicit constexpr Chance(std::uint64_t seed) : state_(seed) {}

    constexpr double between(double low, double high) {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        // The top 53 bits make a fraction from 0 to just below 1; 0.5 between 10 and 20 gives 15.
        return low + (high - low) * static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }
    // Braces fix the order of evaluation: x is drawn before y.
    constexpr Point within(Box box) { return {between(box.x, box.right()), between(box.y, box.bottom())}; }

private:
    std::uint64_t state_;
};

}  // namespace quenzy::baker
