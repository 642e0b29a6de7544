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
    fs::create_directories(file_.parent_path(), unwritable);
    rotate();
    const int descriptor = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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
