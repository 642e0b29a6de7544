#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Core/Singleton.hpp"

namespace quenzy {

/// The app's one source of chance. The same seed gives the same draws.
class Random : public Singleton<Random> {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// A seed from the system's entropy.
    static std::uint64_t freshSeed();

    /// Each whole number from `low` to `high`, both included, is equally likely.
    static int between(int low, int high);
    /// Uniform in [0, 1).
    static float fraction();

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

}  // namespace quenzy
