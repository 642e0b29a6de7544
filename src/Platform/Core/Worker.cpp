/*
 * Chores pass through one deque under one mutex: posting fills it, and the thread takes from the
 * front and runs each chore unlocked.
 */
#include "Platform/Core/Worker.hpp"

namespace quenzy {

void Worker::post(Chore chore) {
    const std::scoped_lock lock(mutex_);
    chores_.push_back(std::move(chore));
    wake();
}

void Worker::postUrgent(Chore chore) {
    const std::scoped_lock lock(mutex_);
    chores_.push_front(std::move(chore));
    wake();
}

void Worker::wake() {
    // Both callers hold the mutex, so two first posts cannot each start a thread.
    if (!thread_.joinable()) {
        thread_ = std::jthread([this](const std::stop_token& stop) {
            // An empty function ends the loop, so a posted chore must not be empty.
            while (const Chore chore = next(stop)) {
                chore();
            }
        });
    }
    posted_.notify_one();
}

Worker::Chore Worker::next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, stop, [this] { return !chores_.empty(); });
    if (stop.stop_requested()) {
        return {};
    }
    Chore chore = std::move(chores_.front());
    chores_.pop_front();
    return chore;
}

}  // namespace quenzy
