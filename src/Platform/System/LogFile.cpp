#include "Platform/System/LogFile.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace quenzy {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view CUT_NOTE = "(The log of this run ends here: it has grown too long.)";

fs::path earlierRun(const fs::path& file, int age) {
    return age == 0 ? file : fs::path(file.string() + "." + std::to_string(age));
}

}  // namespace

LogFile::LogFile(fs::path file) : file_(std::move(file)) {
    std::error_code unwritable;
    if (fs::create_directories(file_.parent_path(), unwritable)) {
        // What the game prints is the player's own business, like the log itself.
        fs::permissions(file_.parent_path(), fs::perms::owner_all, unwritable);
    }
    rotate();
    // A log that could not be moved aside is the last run's: this run goes on after it rather than over it.
    const int keep = fs::exists(file_, unwritable) ? O_APPEND : O_TRUNC;
    const int descriptor = ::open(file_.c_str(), O_WRONLY | O_CREAT | keep | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        stream_.reset(::fdopen(descriptor, "w"));
        if (!stream_) {
            ::close(descriptor);
        }
    }
}

void LogFile::rotate() const {
    std::error_code missing;
    fs::remove(earlierRun(file_, KEPT_RUNS - 1), missing);
    for (int age = KEPT_RUNS - 2; age >= 0; --age) {
        fs::rename(earlierRun(file_, age), earlierRun(file_, age + 1), missing);
    }
}

void LogFile::write(std::string_view line) {
    if (!stream_ || written_ > MOST_BYTES) {
        return;
    }
    written_ += line.size() + 1;
    const std::string_view kept = written_ > MOST_BYTES ? CUT_NOTE : line;
    std::fwrite(kept.data(), 1, kept.size(), stream_.get());
    std::fputc('\n', stream_.get());
    std::fflush(stream_.get());
}

}  // namespace quenzy
