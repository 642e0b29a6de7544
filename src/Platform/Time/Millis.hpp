#pragma once

#include <chrono>

namespace quenzy {

using namespace std::chrono_literals;

/// A span of game time, or a moment counted from the start of the app.
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr Millis FRAME_TIME{1000.0 / FRAMES_PER_SECOND};

/// Whether `moment` has come. Sixtieths of a second do not add up exactly, hence the allowance.
constexpr bool hasCome(Millis moment, Millis now) {
    return moment <= now + 1us;
}

}  // namespace quenzy
