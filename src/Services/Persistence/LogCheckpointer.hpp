#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace quenzy {

/// Carries what the game commits from the write-ahead log into "data.db", on a thread and a connection of
/// its own, so that no frame waits for the disk. A commit only writes the log; this is what makes it
/// last through a power cut, a moment after it. It keeps out of the way of a player who is acting: it
/// starts only once the player has let the game be for a while, and gives up between two pages when the
/// player acts again, to try later.
class LogCheckpointer {
public:
    using Clock = std::chrono::steady_clock;

    struct Timing {
        /// After a commit, for whatever follows it to gather into the same checkpoint.
        Clock::duration settle = std::chrono::seconds(1);
        /// After the player last acted.
        Clock::duration quiet = std::chrono::milliseconds(500);
    };

    /// Checkpoints through the file system of that name, the game's own connection's.
    LogCheckpointer(std::filesystem::path database, std::string fileSystem, Timing timing);
    ~LogCheckpointer();
    LogCheckpointer(const LogCheckpointer&) = delete;
    LogCheckpointer& operator=(const LogCheckpointer&) = delete;

    /// Something was committed: it reaches the file a moment from now, with whatever follows it meanwhile.
    void request();
    /// The player acts now: no checkpoint runs until the player has been quiet again for a while.
    void holdOff();

private:
    void run();
    /// Waits for a request, the moment after it and a quiet player; false once it is told to stop.
    bool awaitWork();
    Clock::time_point dueTime() const;
    /// Answers whether the log is in the file, as far as no reader held it back.
    bool checkpoint();

    std::filesystem::path database_;
    std::string fileSystem_;
    Timing timing_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool isRequested_ = false;
    bool isStopping_ = false;
    Clock::time_point requestedAt_;
    Clock::time_point actedAt_;
    /// The connection of the checkpoint under way, which a player's act interrupts.
    sqlite3* running_ = nullptr;
    std::thread thread_;  // last, so that it starts once the rest is in place
};

}  // namespace quenzy
