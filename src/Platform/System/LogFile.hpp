#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace quenzy {

/// The log of the last runs, kept in files so that a game started from the desktop's menu has one too:
/// this run's in the named file, the runs before it in "<file>.1" (the latest) to "<file>.4".
class LogFile {
public:
    static constexpr int KEPT_RUNS = 5;
    /// A run that logs more is cut, so that a fault that logs in a loop cannot fill the disk.
    static constexpr std::uintmax_t MOST_BYTES = 16U << 20U;

    /// Moves the earlier runs' logs along and starts this run's, readable by the user alone. Where that
    /// cannot be done (a full or read-only disk) the run goes unlogged: the game does not depend on it.
    explicit LogFile(std::filesystem::path file);

    /// Adds a line, and hands it to the system at once, so that it survives a crash.
    void write(std::string_view line);

    const std::filesystem::path& path() const { return file_; }

private:
    void rotate() const;

    std::filesystem::path file_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_{nullptr, &std::fclose};
    std::uintmax_t written_ = 0;
};

}  // namespace quenzy
