#include "Platform/Sdl/FramePacer.hpp"

namespace quenzy {
namespace {

/// Enough to keep the game's speed on a display that manages 15 frames a second.
constexpr int MOST_TICKS_AT_ONCE = 4;

}  // namespace

FramePacer::Ticks FramePacer::take(Millis now) {
    const auto due = static_cast<std::int64_t>((now - origin_) / FRAME_TIME) - taken_;
    taken_ += due;
    if (due > MOST_TICKS_AT_ONCE) {
        return {1, FRAME_TIME * static_cast<double>(due)};
    }
    return {static_cast<int>(due), FRAME_TIME};
}

}  // namespace quenzy
