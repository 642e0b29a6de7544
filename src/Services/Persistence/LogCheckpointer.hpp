#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace quenzy {

/// Carries what the game commits from the write-ahead log into "data.db", on a thread and a connection of
/// its own, so that no frame waits for the disk. A commit only writes the log; this is what makes it
/// last through a power cut, a moment after it.
class LogCheckpointer {
public:
    /// Checkpoints through the file system of that name, the game's own connection's.
    LogCheckpointer(std::filesystem::path database, std::string fileSystem);
    ~LogCheckpointer();
    LogCheckpointer(const LogCheckpointer&) = delete;
    LogCheckpointer& operator=(const LogCheckpointer&) = delete;

    /// Something was committed: it reaches the file a moment from now, with whatever follows it meanwhile.
    void request();

private:
    void run();
    /// Waits for a request and the moment after it; false once it is told to stop.
    bool awaitWork();
    void checkpoint() const;

    std::filesystem::path database_;
    std::string fileSystem_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool isRequested_ = false;
    bool isStopping_ = false;
    std::thread thread_;  // last, so that it starts once the rest is in place
};

}  // namespace quenzy
