/*
 * Slows down SQLite's syncs by standing in as its default file system. The constructor registers a
 * copy of the real one whose open passes the call on and then swaps the file's method table for a
 * copy with a slow sync. That sync counts itself, sleeps and calls the real one. Files opened
 * before are left as they were.
 */
#include "Bench/SlowDisk.hpp"

#include <chrono>
#include <thread>

namespace quenzy {
namespace {

constexpr std::chrono::milliseconds SYNC_DELAY{10};

/// The one that lives. SQLite's methods of a file know nothing else to reach it by.
SlowDisk* disk = nullptr;
thread_local bool isMakersThread = false;

}  // namespace

SlowDisk::SlowDisk() : real_(sqlite3_vfs_find(nullptr)), shim_(*real_) {
    // Set before the registration, since open() reaches the object through it as soon as a
    // connection uses the shim.
    disk = this;
    isMakersThread = true;
    shim_.zName = "slow";
    shim_.xOpen = open;
    sqlite3_vfs_register(&shim_, 1);
}

SlowDisk::~SlowDisk() {
    sqlite3_vfs_register(real_, 1);
    sqlite3_vfs_unregister(&shim_);
    isMakersThread = false;
    disk = nullptr;
}

int SlowDisk::open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    SlowDisk& self = *disk;
    const int result = self.real_->xOpen(self.real_, name, file, flags, outFlags);
    if (result == SQLITE_OK && file->pMethods != nullptr) {
        const std::scoped_lock lock(self.mutex_);
        // Files with the same real table share one copy. A map's nodes stay put as others are
        // added, so the pointers held by open files remain good; the lock covers opens from
        // several threads.
        auto [methods, isNew] = self.methods_.try_emplace(file->pMethods);
        if (isNew) {
            methods->second = {*file->pMethods, file->pMethods};
            methods->second.shim.xSync = sync;
        }
        file->pMethods = &methods->second.shim;
    }
    return result;
}

int SlowDisk::sync(sqlite3_file* file, int flags) {
    ++disk->syncs_;
    if (isMakersThread) {
        ++disk->makersSyncs_;
    }
    std::this_thread::sleep_for(SYNC_DELAY);
    // The file points at the shim member, and the cast back to Methods holds just because shim
    // comes first in it.
    const auto* const methods = reinterpret_cast<const Methods*>(file->pMethods);
    return methods->real->xSync(file, flags);
}

}  // namespace quenzy
