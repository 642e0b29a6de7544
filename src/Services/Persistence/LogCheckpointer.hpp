#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3;

namespace quenzy {

/// Carries what the game commits from the write-ahead log into "data.db", on a thread and a connection of
/// its own, so that no frame waits for the disk. A commit only writes the log; this is what makes it
/// last through a power cut, a moment after it. It keeps out of the way of a player who is acting: it
/// starts only once the player has let the game be for a while, and gives up between two pages when the
/// player acts again, to try later; but a commit waits for the disk no longer than `Timing::longest`, after
/// which a checkpoint runs through, whatever the player does. Once the whole log is in the file it starts
/// the log afresh with a
/// write of its own, which waits here for the disk to hold the log's new header: left to the game, that
/// wait would fall in the frame of its next commit.
class LogCheckpointer {
public:
    using Clock = std::chrono::steady_clock;

    struct Timing {
        /// After a commit, for whatever follows it to gather into the same checkpoint.
        Clock::duration settle = std::chrono::seconds(1);
        /// After the player last acted.
        Clock::duration quiet = std::chrono::milliseconds(500);
        /// After a commit, at the most, so that a player who never rests loses no more to a power cut.
        Clock::duration longest = std::chrono::milliseconds(1500);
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
    /// Held by the game across each of its statements and transactions, so that none of them meets the
    /// write that starts the log afresh: the game waits for that write instead, which is rare and short.
    [[nodiscard]] std::unique_lock<std::mutex> holdRestartOff();

private:
    enum class Outcome {
        /// The log is in the file, as far as no reader held it back, or nothing could be done till the next
        /// commit.
        done,
        /// The log is on the disk, and only its restart waits for a quiet player.
        restartLeft,
        /// The player acted before the log reached the disk.
        again,
    };

    void run();
    /// Waits for a request, the moment after it and a quiet player; false once it is told to stop.
    bool awaitWork();
    Clock::time_point dueTime() const;
    /// Takes whatever was committed before `startedAt`, which it sets.
    Outcome checkpoint(Clock::time_point& startedAt);
    /// Answers false if the player acted before it was done, which leaves it to be tried again.
    bool restartLog(sqlite3* db);
    /// Once the player is quiet, or the checkpoint under way had waited as long as a commit may.
    bool mayRestartLog() const;

    std::filesystem::path database_;
    std::string fileSystem_;
    Timing timing_;
    mutable std::mutex mutex_;
    /// Taken before `mutex_` wherever both are held.
    std::mutex restartGate_;
    std::condition_variable wake_;
    bool isStopping_ = false;
    /// The first commit that is not yet known to be on the disk.
    std::optional<Clock::time_point> unsyncedSince_;
    Clock::time_point lastCommitAt_;
    /// The log is on the disk, and waits to be started afresh.
    bool isRestartLeft_ = false;
    /// The checkpoint under way has waited as long as a commit may: the player does not stop it.
    bool isOverdue_ = false;
    Clock::time_point actedAt_;
    /// The connection of the checkpoint under way, which a player's act interrupts.
    sqlite3* running_ = nullptr;
    std::thread thread_;  // last, so that it starts once the rest is in place
};

}  // namespace quenzy
