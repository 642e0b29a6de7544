/*
 * Holds an exclusive `flock` on the data folder itself, through a descriptor that stays open as
 * long as the object lives.
 */
#include "Platform/Sdl/InstanceLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quenzy {
namespace {

int openWritable(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool isWritable = !error && access(folder.c_str(), W_OK | X_OK) == 0;
    // Close-on-exec keeps the descriptor out of programs the game starts, which could otherwise
    // hold the lock after it ends.
    const int descriptor = isWritable ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (descriptor < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "cannot write to the data folder " + folder.string());
    }
    return descriptor;
}

}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder) : descriptor_(openWritable(folder)) {
    // A file system that knows no locks is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws runs no destructor, so the descriptor is closed by hand.
        close(descriptor_);
        throw std::runtime_error("the game is already running on the data folder " + folder.string());
    }
}

InstanceLock::~InstanceLock() {
    close(descriptor_);
}

}  // namespace quenzy
