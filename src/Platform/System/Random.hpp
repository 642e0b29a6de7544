#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Core/Singleton.hpp"

namespace quenzy {

/// The app's sources of chance: one for what decides outcomes, one for everything else. The same
/// seeds give the same draws.
class Random : public Singleton<Random> {
public:
    /// One generator.
    class Source {
    public:
        explicit Source(std::uint64_t seed);
        ~Source();
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;

        /// Each whole number from `low` to `high`, both included, is equally likely.
        int between(int low, int high);
        /// Uniform in [0, 1).
        float fraction();

    private:
        struct Engine;
        std::unique_ptr<Engine> engine_;
    };

    /// `outcomeSeed` seeds the generator of outcomes, `seed` the other.
    Random(std::uint64_t seed, std::uint64_t outcomeSeed);

    /// A seed from the system's entropy.
    static std::uint64_t freshSeed();

    /// For the screen, the sound and other chance that decides nothing of the game: each whole number
    /// from `low` to `high`, both included, is equally likely.
    static int between(int low, int high);
    /// Uniform in [0, 1).
    static float fraction();

    /// What decides outcomes (the reels' stops, the gamble, the bonus awards, the mystery pack) draws
    /// from a generator of its own, so that nothing drawn for the screen, which may show its bits, says
    /// anything of the next outcome, and the position in its stream does not hang on the frames.
    static Source& outcomes();

private:
    Source effects_;
    Source outcomes_;
};

}  // namespace quenzy
