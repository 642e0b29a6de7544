#include "Services/Persistence/LogCheckpointer.hpp"

#include <memory>
#include <string>

#include <sqlite3.h>

namespace quenzy {

LogCheckpointer::LogCheckpointer(std::filesystem::path database, std::string fileSystem, Timing timing)
    : database_(std::move(database)),
      fileSystem_(std::move(fileSystem)),
      timing_(timing),
      thread_([this] { run(); }) {}

LogCheckpointer::~LogCheckpointer() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
        if (running_ != nullptr) {
            sqlite3_interrupt(running_);
        }
    }
    wake_.notify_one();
    thread_.join();
}

void LogCheckpointer::request() {
    {
        const std::scoped_lock lock(mutex_);
        lastCommitAt_ = Clock::now();
        if (unsyncedSince_) {
            return;
        }
        unsyncedSince_ = lastCommitAt_;
    }
    wake_.notify_one();
}

void LogCheckpointer::holdOff() {
    const std::scoped_lock lock(mutex_);
    actedAt_ = Clock::now();
    if (running_ != nullptr && !isOverdue_) {
        // The pages copied so far stay in the log as well, so a checkpoint cut short loses nothing.
        sqlite3_interrupt(running_);
    }
}

void LogCheckpointer::run() {
    while (awaitWork()) {
        Clock::time_point startedAt;
        const Outcome outcome = checkpoint(startedAt);
        const std::scoped_lock lock(mutex_);
        isOverdue_ = false;
        if (outcome == Outcome::again) {
            continue;
        }
        // A commit since the checkpoint started may have missed it, and waits for the next one.
        if (lastCommitAt_ > startedAt) {
            unsyncedSince_ = std::max(unsyncedSince_.value_or(startedAt), startedAt);
        } else {
            unsyncedSince_.reset();
        }
        isRestartLeft_ = outcome == Outcome::restartLeft;
    }
}

bool LogCheckpointer::awaitWork() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return unsyncedSince_ || isRestartLeft_ || isStopping_; });
    // The player may act again while it waits, which puts the moment off.
    for (Clock::time_point due = dueTime(); Clock::now() < due; due = dueTime()) {
        // At the end the game's own connection checkpoints as it closes.
        if (wake_.wait_until(lock, due, [this] { return isStopping_; })) {
            return false;
        }
    }
    isOverdue_ = unsyncedSince_ && Clock::now() >= *unsyncedSince_ + timing_.longest;
    return !isStopping_;
}

LogCheckpointer::Clock::time_point LogCheckpointer::dueTime() const {
    const Clock::time_point whenQuiet = actedAt_ + timing_.quiet;
    if (!unsyncedSince_) {
        return whenQuiet;
    }
    return std::min(std::max(*unsyncedSince_ + timing_.settle, whenQuiet), *unsyncedSince_ + timing_.longest);
}

/// A failure here loses nothing: the log keeps what it holds, and the next commit tries again.
LogCheckpointer::Outcome LogCheckpointer::checkpoint(Clock::time_point& startedAt) {
    startedAt = Clock::now();
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(database_.c_str(), &opened, SQLITE_OPEN_READWRITE, fileSystem_.c_str());
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, sqlite3_close);
    // A connection learns that the file keeps a log only once it has read from it; until then a checkpoint
    // finds nothing to do. As for the game's, a commit here waits for the disk only for a new log's header.
    if (code != SQLITE_OK || sqlite3_exec(db.get(), "PRAGMA synchronous=NORMAL; PRAGMA user_version", nullptr,
                                          nullptr, nullptr) != SQLITE_OK) {
        return Outcome::done;
    }
    {
        const std::scoped_lock lock(mutex_);
        if (isStopping_) {
            return Outcome::done;
        }
        // The player may have acted since the wait ended.
        if (!isOverdue_ && Clock::now() < actedAt_ + timing_.quiet) {
            return Outcome::again;
        }
        running_ = db.get();
        startedAt = Clock::now();
    }
    // Passive: it takes no lock that the game's commits would wait for.
    int logFrames = 0;
    int carriedFrames = 0;
    const int result =
        sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &carriedFrames);
    const bool isLogCarried = result == SQLITE_OK && logFrames > 0 && carriedFrames == logFrames;
    Outcome outcome = Outcome::done;
    if (result == SQLITE_INTERRUPT) {
        outcome = Outcome::again;
    } else if (isLogCarried && !restartLog(db.get())) {
        outcome = Outcome::restartLeft;
    }
    const std::scoped_lock lock(mutex_);
    running_ = nullptr;
    return isStopping_ ? Outcome::done : outcome;
}

/// A write restarts a log that is all in the file, and syncs the new header before it writes after it, so
/// that a power cut cannot leave old frames to pass for new ones. Setting the schema version to what it
/// is writes a page and changes nothing.
bool LogCheckpointer::restartLog(sqlite3* db) {
    const std::unique_lock gate(restartGate_, std::try_to_lock);
    // The game is in a transaction, and its commit restarts the log itself.
    if (!gate.owns_lock()) {
        return true;
    }
    if (!mayRestartLog()) {
        return false;
    }
    std::string version;
    const auto keepVersion = [](void* kept, int, char** values, char**) {
        *static_cast<std::string*>(kept) = values[0] != nullptr ? values[0] : "0";
        return 0;
    };
    int result = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_exec(db, "PRAGMA user_version", keepVersion, &version, nullptr);
    }
    if (result == SQLITE_OK) {
        result = sqlite3_exec(db, ("PRAGMA user_version=" + version + "; COMMIT").c_str(), nullptr, nullptr,
                              nullptr);
    }
    if (sqlite3_get_autocommit(db) == 0) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // Busy: something outside the game writes, and restarts the log as it does.
    return result != SQLITE_INTERRUPT;
}

std::unique_lock<std::mutex> LogCheckpointer::holdRestartOff() {
    return std::unique_lock(restartGate_);
}

bool LogCheckpointer::mayRestartLog() const {
    const std::scoped_lock lock(mutex_);
    // Left to a player who never rests, the game's next commit would restart the log, and wait for the disk.
    return !isStopping_ && (isOverdue_ || Clock::now() >= actedAt_ + timing_.quiet);
}

}  // namespace quenzy
