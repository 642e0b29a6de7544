#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <sqlite3.h>
#include <sys/mman.h>

#include "Platform/Core/Singleton.hpp"

namespace quenzy::test {

/// Stands between SQLite and the real files while it lives, and makes a chosen write, sync, truncation
/// or deletion fail (and a read, once asked to), and counts the syncs. It must outlive the connections opened
/// meanwhile. Only the thread that made it is struck and counted: the database's checkpoints run on another
/// at their own time, and their syncs are listed apart. It also keeps what a power cut would leave of each
/// file: its content at its last sync.
class FailingDisk : public Singleton<FailingDisk> {
public:
    enum class Fault { Passing, Lasting };
    /// Files by path, as the disk holds them for sure: absent where it holds none.
    using Image = std::map<std::string, std::optional<std::string>>;

    FailingDisk() : real_(sqlite3_vfs_find(nullptr)), shim_(*real_), maker_(std::this_thread::get_id()) {
        shim_.zName = "failing";
        shim_.xOpen = open;
        shim_.xDelete = [](sqlite3_vfs*, const char* name, int syncFolder) {
            FailingDisk& disk = getInstance();
            if (disk.fails()) {
                return SQLITE_IOERR_DELETE;
            }
            const int result = disk.real_->xDelete(disk.real_, name, syncFolder);
            // Taken as lasting at once, as if the folder were synced.
            const std::scoped_lock lock(disk.mutex_);
            disk.lasting_[name] = std::nullopt;
            return result;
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

    /// Reads count among the operations, and fail with the rest.
    void failReadsToo() { isReadStruck_ = true; }

    /// Syncs on other threads take this long before they begin, as on a slow disk.
    void slowSyncsElsewhere(std::chrono::milliseconds delay) { syncDelayElsewhere_ = delay; }

    /// The syncs so far, as far as the disk would wait for them.
    int syncs() const { return syncs_; }

    /// The files synced on other threads, in the order of their syncs.
    std::vector<std::string> syncedElsewhere() {
        const std::scoped_lock lock(mutex_);
        std::vector<std::string> files;
        for (const auto& [file, time] : syncedElsewhere_) {
            files.push_back(file);
        }
        return files;
    }

    /// When a file whose name ends so was synced on another thread.
    std::vector<std::chrono::steady_clock::time_point> syncTimesElsewhere(std::string_view ending) {
        const std::scoped_lock lock(mutex_);
        std::vector<std::chrono::steady_clock::time_point> times;
        for (const auto& [file, time] : syncedElsewhere_) {
            if (file.ends_with(ending)) {
                times.push_back(time);
            }
        }
        return times;
    }

    /// What a power cut at this moment would leave of the files that SQLite has opened.
    Image lastingImage() {
        const std::scoped_lock lock(mutex_);
        return lasting_;
    }

    /// Lays the files out as a power cut left them. No connection may be open.
    static void restore(const Image& image) {
        for (const auto& [path, content] : image) {
            if (content) {
                std::ofstream(path, std::ios::binary | std::ios::trunc) << *content;
            } else {
                std::filesystem::remove(path);
            }
        }
    }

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

    static std::optional<std::string> contentOf(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            return std::nullopt;
        }
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        FailingDisk& disk = getInstance();
        if (name != nullptr) {
            const std::scoped_lock lock(disk.mutex_);
            disk.lasting_.try_emplace(name, contentOf(name));
        }
        const int result = disk.real_->xOpen(disk.real_, name, file, flags, outFlags);
        if (result == SQLITE_OK) {
            const std::scoped_lock lock(disk.mutex_);
            if (name != nullptr) {
                disk.pathOf_[file] = name;
            }
            const auto [entry, isNew] = disk.methods_.try_emplace(file->pMethods);
            Methods& methods = entry->second;
            if (isNew) {
                methods = {*file->pMethods, file->pMethods};
                methods.shim.xWrite = pass<&sqlite3_io_methods::xWrite, SQLITE_FULL>;
                methods.shim.xRead = read;
                methods.shim.xSync = sync;
                methods.shim.xClose = close;
                methods.shim.xTruncate = pass<&sqlite3_io_methods::xTruncate, SQLITE_IOERR_TRUNCATE>;
            }
            file->pMethods = &methods.shim;
        }
        return result;
    }

    static int read(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset) {
        const auto* const methods = reinterpret_cast<const Methods*>(file->pMethods);
        FailingDisk& disk = getInstance();
        if (disk.isReadStruck_ && disk.fails()) {
            return SQLITE_IOERR_READ;
        }
        return methods->real->xRead(file, buffer, size, offset);
    }

    static int sync(sqlite3_file* file, int flags) {
        FailingDisk& disk = getInstance();
        if (disk.isMakersThread()) {
            ++disk.syncs_;
        } else {
            std::this_thread::sleep_for(disk.syncDelayElsewhere_.load());
        }
        const int result = pass<&sqlite3_io_methods::xSync, SQLITE_IOERR_FSYNC>(file, flags);
        const std::scoped_lock lock(disk.mutex_);
        if (const auto path = disk.pathOf_.find(file); result == SQLITE_OK && path != disk.pathOf_.end()) {
            disk.lasting_[path->second] = contentOf(path->second);
            if (!disk.isMakersThread()) {
                disk.syncedElsewhere_.emplace_back(path->second, std::chrono::steady_clock::now());
            }
        }
        return result;
    }

    static int close(sqlite3_file* file) {
        FailingDisk& disk = getInstance();
        {
            const std::scoped_lock lock(disk.mutex_);
            disk.pathOf_.erase(file);
        }
        return reinterpret_cast<const Methods*>(file->pMethods)->real->xClose(file);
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
    /// The checkpoints' thread opens and syncs files too.
    std::mutex mutex_;
    std::map<const sqlite3_io_methods*, Methods> methods_;
    std::map<const sqlite3_file*, std::string> pathOf_;
    Image lasting_;
    std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> syncedElsewhere_;
    int syncs_ = 0;
    bool isArmed_ = false;
    bool isReadStruck_ = false;
    std::atomic<std::chrono::milliseconds> syncDelayElsewhere_{};
    int stepsLeft_ = 0;
    Fault fault_ = Fault::Passing;
};

}  // namespace quenzy::test

namespace quenzy::test {

/// A file system that cannot map the log's index, as network and some user-space ones: while it lives,
/// mapping any file whose name ends in "-shm" fails as such a file system makes it fail.
class UnmappableIndex {
public:
    UnmappableIndex() : unix_(sqlite3_vfs_find("unix")) {
        realMap() = reinterpret_cast<Map>(unix_->xGetSystemCall(unix_, "mmap"));
        unix_->xSetSystemCall(unix_, "mmap", reinterpret_cast<sqlite3_syscall_ptr>(map));
    }

    ~UnmappableIndex() { unix_->xSetSystemCall(unix_, "mmap", nullptr); }

    UnmappableIndex(const UnmappableIndex&) = delete;
    UnmappableIndex& operator=(const UnmappableIndex&) = delete;

private:
    using Map = void* (*)(void*, size_t, int, int, int, off_t);

    static Map& realMap() {
        static Map real = nullptr;
        return real;
    }

    static void* map(void* address, size_t length, int protection, int flags, int descriptor, off_t offset) {
        std::error_code error;
        const std::filesystem::path file =
            std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
        if (!error && file.native().ends_with("-shm")) {
            errno = ENODEV;
            return MAP_FAILED;
        }
        return realMap()(address, length, protection, flags, descriptor, offset);
    }

    sqlite3_vfs* unix_;
};

}  // namespace quenzy::test
