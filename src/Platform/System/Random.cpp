#include "Platform/System/Random.hpp"

#include <random>

namespace quenzy {

struct Random::Engine {
    std::mt19937_64 generator;
};

Random::Random(std::uint64_t seed) : engine_(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}

Random::~Random() = default;

std::uint64_t Random::freshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

int Random::between(int low, int high) {
    if (low > high) {
        throw std::invalid_argument("a random draw from an empty range");
    }
    return std::uniform_int_distribution(low, high)(getInstance().engine_->generator);
}

float Random::fraction() {
    constexpr int STEPS = 1 << 24;  // all that a float can tell apart below 1
    return static_cast<float>(between(0, STEPS - 1)) / STEPS;
}

}  // namespace quenzy
