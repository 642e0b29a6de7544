#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quenzy {

/// One background thread that does chores in turn. Those still waiting when it dies are dropped.
class Worker {
public:
    /// Must not throw.
    using Chore = std::function<void()>;

    void post(Chore chore);
    /// Ahead of all that wait.
    void postUrgent(Chore chore);

private:
    void wake();
    Chore next(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Chore> chores_;
    /// Started by the first chore.
    std::jthread thread_;
};

}  // namespace quenzy
