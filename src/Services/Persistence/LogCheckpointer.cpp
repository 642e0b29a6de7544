#include "Services/Persistence/LogCheckpointer.hpp"

#include <memory>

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
        if (isRequested_) {
            return;
        }
        isRequested_ = true;
        requestedAt_ = Clock::now();
    }
    wake_.notify_one();
}

void LogCheckpointer::holdOff() {
    const std::scoped_lock lock(mutex_);
    actedAt_ = Clock::now();
    if (running_ != nullptr) {
        // The pages copied so far stay in the log as well, so a checkpoint cut short loses nothing.
        sqlite3_interrupt(running_);
    }
}

void LogCheckpointer::run() {
    while (awaitWork()) {
        if (!checkpoint()) {
            const std::scoped_lock lock(mutex_);
            isRequested_ = true;
        }
    }
}

bool LogCheckpointer::awaitWork() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return isRequested_ || isStopping_; });
    // The player may act again while it waits, which puts the moment off.
    for (Clock::time_point due = dueTime(); Clock::now() < due; due = dueTime()) {
        // At the end the game's own connection checkpoints as it closes.
        if (wake_.wait_until(lock, due, [this] { return isStopping_; })) {
            return false;
        }
    }
    isRequested_ = false;
    return !isStopping_;
}

LogCheckpointer::Clock::time_point LogCheckpointer::dueTime() const {
    return std::max(requestedAt_ + timing_.settle, actedAt_ + timing_.quiet);
}

/// A failure here loses nothing: the log keeps what it holds, and the next request tries again.
bool LogCheckpointer::checkpoint() {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(database_.c_str(), &opened, SQLITE_OPEN_READWRITE, fileSystem_.c_str());
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, sqlite3_close);
    // A connection learns that the file keeps a log only once it has read from it; until then a checkpoint
    // finds nothing to do.
    if (code != SQLITE_OK ||
        sqlite3_exec(db.get(), "PRAGMA user_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return true;
    }
    {
        const std::scoped_lock lock(mutex_);
        // The player may have acted since the wait ended.
        if (isStopping_ || Clock::now() < actedAt_ + timing_.quiet) {
            return isStopping_;
        }
        running_ = db.get();
    }
    // Passive: it takes no lock that the game's commits would wait for.
    const int result =
        sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    const std::scoped_lock lock(mutex_);
    running_ = nullptr;
    return result != SQLITE_INTERRUPT || isStopping_;
}

}  // namespace quenzy
