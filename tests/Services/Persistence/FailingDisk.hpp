#pragma once

#include <map>
#include <mutex>
#include <thread>

#include <sqlite3.h>

#include "Platform/Core/Singleton.hpp"

namespace quenzy::test {

/// Stands between SQLite and the real files while it lives, and makes a chosen write, sync, truncation
/// or deletion fail, and counts the syncs. It must outlive the connections opened meanwhile. Only the
/// thread that made it is struck and counted: the database's checkpoints run on another at their own time.
class FailingDisk : public Singleton<FailingDisk> {
public:
    enum class Fault { Passing, Lasting };

    FailingDisk() : real_(sqlite3_vfs_find(nullptr)), shim_(*real_), maker_(std::this_thread::get_id()) {
        shim_.zName = "failing";
        shim_.xOpen = open;
        shim_.xDelete = [](sqlite3_vfs*, const char* name, int syncFolder) {
            sqlite3_vfs* const real = getInstance().real_;
            return getInstance().fails() ? SQLITE_IOERR_DELETE : real->xDelete(real, name, syncFolder);
        };
        sqlite3_vfs_register(&shim_, 1);
    }

    ~FailingDisk() { sqlite3_vfs_unregister(&shim_); }

    /// The `step`th operation from now on fails, and with a lasting fault so does every later one.
    void failAt(int step, Fault fault) {
        stepsLeft_ = step;
        fault_ = fault;
        isArmed_ = true;
    }

    /// The syncs so far, as far as the disk would wait for them.
    int syncs() const { return syncs_; }

    /// Answers whether the fault had come to pass.
    bool repair() {
        isArmed_ = false;
        return stepsLeft_ <= 0;
    }

private:
    /// A file's methods, and behind them those that they stand in for.
    struct Methods {
        sqlite3_io_methods shim;
        const sqlite3_io_methods* real;
    };

    template <auto METHOD, int ERROR, typename... Args>
    static int pass(sqlite3_file* file, Args... args) {
        const auto* const methods = reinterpret_cast<const Methods*>(file->pMethods);
        return getInstance().fails() ? ERROR : (methods->real->*METHOD)(file, args...);
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        FailingDisk& disk = getInstance();
        const int result = disk.real_->xOpen(disk.real_, name, file, flags, outFlags);
        if (result == SQLITE_OK) {
            const std::scoped_lock lock(disk.mutex_);
            const auto [entry, isNew] = disk.methods_.try_emplace(file->pMethods);
            Methods& methods = entry->second;
            if (isNew) {
                methods = {*file->pMethods, file->pMethods};
                methods.shim.xWrite = pass<&sqlite3_io_methods::xWrite, SQLITE_FULL>;
                methods.shim.xSync = [](sqlite3_file* synced, int syncFlags) {
                    if (getInstance().isMakersThread()) {
                        ++getInstance().syncs_;
                    }
                    return pass<&sqlite3_io_methods::xSync, SQLITE_IOERR_FSYNC>(synced, syncFlags);
                };
                methods.shim.xTruncate = pass<&sqlite3_io_methods::xTruncate, SQLITE_IOERR_TRUNCATE>;
            }
            file->pMethods = &methods.shim;
        }
        return result;
    }

    bool isMakersThread() const { return std::this_thread::get_id() == maker_; }

    bool fails() {
        if (!isMakersThread() || !isArmed_) {
            return false;
        }
        --stepsLeft_;
        return fault_ == Fault::Lasting ? stepsLeft_ <= 0 : stepsLeft_ == 0;
    }

    sqlite3_vfs* real_;
    sqlite3_vfs shim_;
    std::thread::id maker_;
    /// The checkpoints' thread opens files too.
    std::mutex mutex_;
    std::map<const sqlite3_io_methods*, Methods> methods_;
    int syncs_ = 0;
    bool isArmed_ = false;
    int stepsLeft_ = 0;
    Fault fault_ = Fault::Passing;
};

}  // namespace quenzy::test
