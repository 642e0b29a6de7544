#include "Platform/Sdl/FramePacer.hpp"

namespace quenzy {
namespace {

/// Enough to keep the game's speed on a display that manages 15 frames a second.
constexpr int MOST_TICKS_AT_ONCE = 4;

}  // namespace

FramePacer::Ticks FramePacer::take(Millis now) {
    const auto due = static_cast<std::int64_t>((now - origin_) / FRAME_TIME) - taken_;
    taken_ += due;
    // Played in one step, the time of a stall would make everything that moves leap ahead. It is left
    // out instead: the game goes on from where it stood, and its timers keep their order and spacing.
    return {static_cast<int>(due > MOST_TICKS_AT_ONCE ? 1 : due), FRAME_TIME};
}

}  // namespace quenzy
