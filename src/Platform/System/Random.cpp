/*
 * Draws come from two separate 64-bit Mersenne Twisters, so using one never moves the other along.
 * The static draws use the effects generator, and outcomes() hands out the other by reference.
 */
#include "Platform/System/Random.hpp"

#include <random>
#include <stdexcept>

namespace quenzy {

struct Random::Source::Engine {
    std::mt19937_64 generator;
};

Random::Source::Source(std::uint64_t seed)
    : engine_(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}

// Defined here because the unique_ptr can delete an Engine only where that type is complete.
Random::Source::~Source() = default;

int Random::Source::between(int low, int high) {
    if (low > high) {
        throw std::invalid_argument("a random draw from an empty range");
    }
    return std::uniform_int_distribution(low, high)(engine_->generator);
}

float Random::Source::fraction() {
    constexpr int STEPS = 1 << 24;  // all that a float can tell apart below 1
    // The largest draw gives 16777215 / 16777216, which a float holds exactly, so the result never
    // rounds up to 1.
    return static_cast<float>(between(0, STEPS - 1)) / STEPS;
}

Random::Random(std::uint64_t seed, std::uint64_t outcomeSeed) : effects_(seed), outcomes_(outcomeSeed) {}

std::uint64_t Random::freshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

int Random::between(int low, int high) {
    return getInstance().effects_.between(low, high);
}

float Random::fraction() {
    return getInstance().effects_.fraction();
}

Random::Source& Random::outcomes() {
    return getInstance().outcomes_;
}

}  // namespace quenzy
