#include "Services/Persistence/LogCheckpointer.hpp"

#include <chrono>
#include <memory>

#include <sqlite3.h>

namespace quenzy {
namespace {

/// What a power cut may cost at most, beyond the checkpoint's own time. The commits of a spin, its
/// collect and the next spin gather into one checkpoint.
constexpr std::chrono::milliseconds SETTLE_TIME{1000};

}  // namespace

LogCheckpointer::LogCheckpointer(std::filesystem::path database, std::string fileSystem)
    : database_(std::move(database)), fileSystem_(std::move(fileSystem)), thread_([this] { run(); }) {}

LogCheckpointer::~LogCheckpointer() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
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
    }
    wake_.notify_one();
}

void LogCheckpointer::run() {
    while (awaitWork()) {
        checkpoint();
    }
}

bool LogCheckpointer::awaitWork() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return isRequested_ || isStopping_; });
    // At the end the game's own connection checkpoints as it closes.
    if (wake_.wait_for(lock, SETTLE_TIME, [this] { return isStopping_; })) {
        return false;
    }
    isRequested_ = false;
    return true;
}

/// A failure here loses nothing: the log keeps what it holds, and the next request tries again.
void LogCheckpointer::checkpoint() const {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(database_.c_str(), &opened, SQLITE_OPEN_READWRITE, fileSystem_.c_str());
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, sqlite3_close);
    if (code == SQLITE_OK) {
        // Passive: it takes no lock that the game's commits would wait for.
        sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

}  // namespace quenzy
