#pragma once

#include <cstdint>

#include "Platform/Time/Millis.hpp"

namespace quenzy {

/// Says when the game ticks: sixty times a second counted from one fixed moment, so that it cannot drift.
class FramePacer {
public:
    struct Ticks {
        int count = 0;
        /// The game time that each of them covers.
        Millis length{};

        friend bool operator==(const Ticks&, const Ticks&) = default;
    };

    explicit FramePacer(Millis now) : origin_(now) {}

    /// The ticks that have fallen due. A slow display gets several; a stall gets a single ordinary one,
    /// and the game time that it lost is not made up.
    Ticks take(Millis now);
    Millis nextDue() const { return origin_ + FRAME_TIME * static_cast<double>(taken_ + 1); }

private:
    Millis origin_;
    std::int64_t taken_ = 0;
};

}  // namespace quenzy
