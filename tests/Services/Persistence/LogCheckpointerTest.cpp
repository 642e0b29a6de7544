#include <memory>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Services/Persistence/LogCheckpointer.hpp"
#include "Support/Headless/TempFolder.hpp"

namespace quenzy::test {
namespace {

using namespace std::chrono_literals;

/// A database whose commits stay in its log until somebody checkpoints it.
class LogCheckpointerTest : public testing::Test {
protected:
    LogCheckpointerTest() {
        sqlite3* opened = nullptr;
        sqlite3_open(file_.c_str(), &opened);
        db_.reset(opened);
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA wal_autocheckpoint=0");
        exec("CREATE TABLE spins (stake BLOB)");
        exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
            "INSERT INTO spins SELECT randomblob(1000) FROM n");
    }

    void exec(const char* sql) const {
        ASSERT_EQ(sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    /// The file grows as the log's pages reach it.
    std::uintmax_t fileSize() const { return std::filesystem::file_size(file_); }

    LogCheckpointer checkpointer(LogCheckpointer::Timing timing) const {
        return {file_, sqlite3_vfs_find(nullptr)->zName, timing};
    }

    /// Waits, for as long as a loaded machine may need, until the file has grown.
    bool growsBeyond(std::uintmax_t size) const {
        for (int wait = 0; wait < 500 && fileSize() <= size; ++wait) {
            std::this_thread::sleep_for(20ms);
        }
        return fileSize() > size;
    }

private:
    TempFolder folder_;
    std::filesystem::path file_ = folder_.path() / "data.db";
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, sqlite3_close};
};

TEST_F(LogCheckpointerTest, CarriesACommitIntoTheFileAMomentAfterIt) {
    const std::uintmax_t before = fileSize();
    LogCheckpointer carrier = checkpointer({.settle = 10ms, .quiet = 10ms});
    carrier.request();
    EXPECT_TRUE(growsBeyond(before));
}

TEST_F(LogCheckpointerTest, WaitsWhileThePlayerActsAndCarriesTheLogOnceThePlayerIsQuiet) {
    const std::uintmax_t before = fileSize();
    LogCheckpointer carrier = checkpointer({.settle = 10ms, .quiet = 1s});
    carrier.request();
    // More often than the quiet time, for longer than the settling time.
    for (int act = 0; act < 30; ++act) {
        carrier.holdOff();
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(fileSize(), before);
    EXPECT_TRUE(growsBeyond(before));
}

}  // namespace
}  // namespace quenzy::test
