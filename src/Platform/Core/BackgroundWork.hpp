#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

#include "Platform/Core/Singleton.hpp"

namespace quenzy {

/// Counts the chores that threads beside the frame loop have in hand. The frame loop never waits for
/// them; a back end on virtual time does, between its frames, since in the real time that it skips
/// they would have finished.
class BackgroundWork : public Singleton<BackgroundWork> {
public:
    BackgroundWork() = default;

    /// From any thread: one chore more in hand, or one fewer.
    void taken();
    void done();
    /// Answers whether nothing is in hand, having waited at most `limit` for it.
    bool settle(std::chrono::milliseconds limit);

private:
    std::mutex mutex_;
    std::condition_variable idle_;
    std::size_t inHand_ = 0;
};

}  // namespace quenzy
