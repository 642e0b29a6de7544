#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/Scope.hpp"
#include "Platform/Core/Singleton.hpp"
#include "Services/Persistence/LogCheckpointer.hpp"
#include "Services/Persistence/Query.hpp"
#include "Services/Persistence/StatementCache.hpp"

struct sqlite3;

namespace quenzy {

/// The one home of the app's lasting state: the SQLite file "data.db" in the documents folder, with its
/// write-ahead log "data.db-wal" and the log's index "data.db-shm" beside it, which belong to it.
/// Only the stores issue SQL; everybody else comes here to make several of their writes one.
/// Failures are thrown as `DbError`.
class GameDB : public Singleton<GameDB> {
public:
    static constexpr const char* FILE_NAME = "data.db";
    /// The files that make up the database, by what they add to its name.
    static constexpr std::array<const char*, 4> FILE_ENDINGS{"", "-wal", "-shm", "-journal"};
    static constexpr std::monostate DB_NULL{};

    explicit GameDB(std::string checksumKey) : checksumKey_(std::move(checksumKey)) {}

    /// Creates the file if there is none, checks it, and brings its schema up to date. A file that is
    /// damaged or another program's is left as it is, as is every file after a failure of the disk.
    void open();
    bool isOpen() const { return db_ != nullptr; }
    /// Carries the log into the file as it closes, which waits for the disk.
    void close();
    /// Deletes the file with its log. Throws while it is open.
    void wipeDB() const;

    void executeStatement(const Query& query);
    /// The first column of the last row.
    std::optional<DbValue> selectUniqueResult(const Query& query);
    std::vector<DbRow> selectRowsAsTable(const Query& query);

    /// Runs `work` in a transaction, or in the one under way, and answers what it answers. An error that
    /// leaves any work undoes the outermost transaction whole, even if outer work catches it.
    template <typename Work>
    auto doInTransaction(Work&& work) {
        using Result = std::invoke_result_t<Work>;
        if constexpr (std::is_void_v<Result>) {
            runTransaction(std::ref(work));
        } else {
            std::optional<Result> result;
            runTransaction([&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

    enum class Commit { Relaxed, Durable };
    /// As above; a durable commit also waits for the disk, for writes whose only other copy is deleted
    /// once they are in. Only an outermost transaction can be durable.
    void doInTransaction(const std::function<void()>& work, Commit commit);
    static Commit durableIf(bool isDurable) { return isDurable ? Commit::Durable : Commit::Relaxed; }

    /// The keyed digest of `values`, as far as the first that is absent.
    std::string generateAntiTamperChecksum(const std::vector<std::optional<DbValue>>& values) const;

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };

    /// Whether the connection shares the log's index with others, through memory mapped from a file.
    enum class Locking { Shared, Exclusive };

    void connect();
    void connectWith(Locking locking);
    void chooseJournal();
    bool takeOnLog();
    void useRollbackJournal();
    void startCheckpoints();
    void checkIntegrity();
    void checkOwnership();
    std::int64_t applicationId();
    void upgradeSchema();
    std::int64_t schemaVersion();
    StatementCache& statements();
    /// Keeps the checkpoints from restarting the log for as long as it lives, unless a transaction does.
    std::unique_lock<std::mutex> holdLogRestartOff();

    void runTransaction(const std::function<void()>& work);
    void enterTransaction();
    void leaveTransaction();
    void endTransaction();
    void commit();
    void rollBack();
    bool isInTransaction() const;

    std::string checksumKey_;
    std::unique_ptr<sqlite3, Close> db_;
    std::optional<StatementCache> statements_;
    /// After the connection, so that it stops first.
    std::optional<LogCheckpointer> checkpointer_;
    /// Held across the outermost transaction.
    std::unique_lock<std::mutex> logRestartHeldOff_;
    Locking locking_ = Locking::Shared;
    int transactionLevels_ = 0;
    bool transactionRollbackOnly_ = false;
    /// Hears the player act, which holds the checkpoints off.
    Scope scope_;
};

}  // namespace quenzy
