/*
 * Keeps a count under one mutex; the chore that brings it to zero wakes whoever waits in `settle`.
 */
#include "Platform/Core/BackgroundWork.hpp"

namespace quenzy {

void BackgroundWork::taken() {
    const std::scoped_lock lock(mutex_);
    ++inHand_;
}

void BackgroundWork::done() {
    const std::scoped_lock lock(mutex_);
    // A surplus call leaves zero alone, since the unsigned count would wrap.
    if (inHand_ > 0 && --inHand_ == 0) {
        idle_.notify_all();
    }
}

bool BackgroundWork::settle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return inHand_ == 0; });
}

}  // namespace quenzy
