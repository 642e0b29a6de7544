#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace quenzy::server {

struct Score {
    std::string player;
    std::int64_t credits;
};

/// How much the server keeps of what anyone may send it: the most recent records, and so the file
/// stays small however many are sent.
struct RecordLimits {
    std::int64_t devices = 5000;
    std::int64_t statistics = 20'000;
    std::int64_t errors = 500;
    /// Players on the leaderboard.
    std::int64_t scores = 5000;
    /// A longer error message is cut.
    std::size_t errorBytes = 16'384;
};

/// All that the server remembers, in one SQLite file. Safe to call from several threads.
class Records {
public:
    explicit Records(const std::filesystem::path& file, RecordLimits limits = {});

    void saveDevice(const std::string& device, const std::string& facts);
    void saveStatistics(const std::string& device, const std::string& game, const std::string& figures);
    void saveError(const std::string& device, const std::string& message);
    /// How many records of each kind there are: devices, statistics, errors and scores.
    std::array<std::int64_t, 4> count();

    /// True for the one caller who gets the voucher, however many ask at once.
    bool claimVoucher(const std::string& code, const std::string& device);

    void saveScore(const Score& score, bool isTrusted);
    /// From 1; equal scores share a rank. Absent for a player who has never reported.
    std::optional<std::int64_t> rankOf(const std::string& player);
    std::vector<Score> bestScores(int count);

private:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<std::string>;

    struct Close {
        void operator()(sqlite3* db) const;
    };

    std::vector<Row> run(const char* sql, const std::vector<Value>& parameters = {});
    void check(bool succeeded) const;

    RecordLimits limits_;
    std::mutex mutex_;
    std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace quenzy::server
