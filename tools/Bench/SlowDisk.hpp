#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include <sqlite3.h>

namespace quenzy {

/// Stands between SQLite and the files while it lives, as a disk whose every sync takes 10 ms more: a
/// hard disk or an SD card. Connections opened meanwhile, on any thread, wait so; it must outlive them.
class SlowDisk {
public:
    SlowDisk();
    ~SlowDisk();
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;

    /// The syncs so far, and those of them that the thread which made this disk waited for.
    int syncs() const { return syncs_; }
    int syncsOnMakersThread() const { return makersSyncs_; }

private:
    /// A file's methods, and behind them those that they stand in for.
    struct Methods {
        sqlite3_io_methods shim;
        const sqlite3_io_methods* real;
    };

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int sync(sqlite3_file* file, int flags);

    sqlite3_vfs* real_;
    sqlite3_vfs shim_;
    std::mutex mutex_;
    std::map<const sqlite3_io_methods*, Methods> methods_;
    std::atomic<int> syncs_ = 0;
    std::atomic<int> makersSyncs_ = 0;
};

}  // namespace quenzy
