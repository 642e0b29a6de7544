#include "Services/Persistence/GameDB.hpp"

#include <array>
#include <regex>

#include <sqlite3.h>

#include "Platform/System/Console.hpp"
#include "Platform/System/Digest.hpp"
#include "Platform/System/Files.hpp"
#include "Services/Persistence/DbError.hpp"
#include "Services/Persistence/Statement.hpp"
#include "Services/Util/NetworkUtils.hpp"

namespace quenzy {
namespace {

constexpr int MAX_BUSY_RETRIES = 10;
/// The game's mark in its file's header, "QNZY".
constexpr std::int64_t APPLICATION_ID = 0x514E5A59;
/// What an unmarked file of the game holds: its tables and their indexes, in the order of their names.
constexpr std::string_view OWN_TABLES =
    "sqlite_autoindex_tbl_meter_1,sqlite_autoindex_tbl_purchase_1,sqlite_autoindex_tbl_setting_1,tbl_meter,"
    "tbl_purchase,tbl_setting";
/// SQLite takes a file of up to this size for a new database.
constexpr std::uintmax_t BLANK_FILE_BYTES = 1;

void upgradeToVersion1(GameDB& db) {
    db.executeStatement(
        "CREATE TABLE tbl_meter (game TEXT, meter TEXT, meter_value NUMBER, checksum TEXT, "
        "PRIMARY KEY (game, meter))");
    db.executeStatement(
        "CREATE TABLE tbl_purchase (orderid TEXT, timestamp NUMBER, purchase_date TEXT, product TEXT, "
        "credits NUMBER, collect_bonus NUMBER, checksum TEXT, PRIMARY KEY (orderid))");
    db.executeStatement(
        "CREATE TABLE tbl_setting (name TEXT, value TEXT, checksum TEXT, PRIMARY KEY (name))");
    db.executeStatement("PRAGMA user_version=1");
}

/// Entry n takes the schema from version n to n + 1.
constexpr std::array UPGRADES{upgradeToVersion1};

FileRef databaseFile() {
    return {GameDB::FILE_NAME, Folder::Documents};
}

FileRef companionFile(const char* ending) {
    return {std::string(GameDB::FILE_NAME) + ending, Folder::Documents};
}

std::uintmax_t sizeOf(const Files& files, const FileRef& file) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(files.pathOf(file), missing);
    return missing ? 0 : size;
}

/// Throws if the file has lost everything. A first start that was cut short leaves a journal beside it;
/// a log beside an empty or missing file holds what was committed to a file that is gone, and SQLite would
/// drop it.
void refuseIfCutToNothing(const Files& files) {
    const bool holdsLog = sizeOf(files, companionFile("-wal")) > 0;
    if (!files.exists(databaseFile())) {
        if (holdsLog) {
            throw DbError::damage("The database file is missing, and its log is not");
        }
        return;
    }
    if (sizeOf(files, databaseFile()) > BLANK_FILE_BYTES) {
        return;
    }
    if (holdsLog) {
        throw DbError::damage("The database file is empty, and its log is not");
    }
    if (!files.exists(companionFile("-journal"))) {
        throw DbError::damage("The database file is empty");
    }
}

/// A check that found a fault: the file's, unless a page could not be read, which the check tells with the
/// result code of the read.
DbError failedCheck(const std::string& verdict) {
    static const std::regex READ_FAILURE("unable to get the page\\. error code=([0-9]+)");
    std::smatch found;
    if (std::regex_search(verdict, found, READ_FAILURE)) {
        DbError failure(fmt::format("The database file could not be read: {}", verdict), std::stoi(found[1]));
        // Only a page that is itself damaged is the file's fault; a disk or memory that failed is not.
        if (!failure.isDamage()) {
            return failure;
        }
    }
    return DbError::damage(fmt::format("The database file is damaged: {}", verdict));
}

/// Nothing if the check could not be made for want of room, or of a readable disk.
std::optional<std::string> integrityVerdictOf(sqlite3* db) {
    std::string verdict;
    const auto keepFirstColumn = [](void* kept, int, char** values, char**) {
        *static_cast<std::string*>(kept) = values[0] != nullptr ? values[0] : "nothing";
        return 0;
    };
    if (sqlite3_exec(db, "PRAGMA integrity_check(1)", keepFirstColumn, &verdict, nullptr) != SQLITE_OK) {
        const DbError error(fmt::format("SQL Error {}: {}", sqlite3_errcode(db), sqlite3_errmsg(db)),
                            sqlite3_extended_errcode(db));
        if (!error.isDamage()) {
            return std::nullopt;
        }
        return std::string(error.what());
    }
    return verdict;
}

/// Checks the file together with the log that a stopped game left beside it, on copies of the two: a
/// connection to the file itself carries the log into it, or drops it, as it closes, whatever it found.
/// Nothing if no copy could be made or checked.
std::optional<std::string> checkCopiesWithLog(const Files& files) {
    const std::filesystem::path copy = files.pathOf(FileRef{"data.db-check", Folder::Caches});
    const std::array copies{copy, std::filesystem::path(copy) += "-wal",
                            std::filesystem::path(copy) += "-shm"};
    const auto removeCopies = [&] {
        for (const std::filesystem::path& path : copies) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    };
    removeCopies();
    std::error_code error;
    std::filesystem::copy_file(files.pathOf(databaseFile()), copies[0], error);
    if (!error) {
        std::filesystem::copy_file(files.pathOf(companionFile("-wal")), copies[1], error);
    }
    std::optional<std::string> verdict;
    if (!error) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(copies[0].c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, sqlite3_close);
        // Nobody else reads the copies, so their log's index needs no memory shared through a file.
        if (code == SQLITE_OK &&
            sqlite3_exec(db.get(), "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) {
            verdict = integrityVerdictOf(db.get());
        }
    }
    removeCopies();
    return verdict;
}

/// Once the commit is in the log, so that a checkpoint that starts after this takes it.
int onCommit(void* checkpointer, sqlite3*, const char*, int) {
    static_cast<LogCheckpointer*>(checkpointer)->request();
    return SQLITE_OK;
}

}  // namespace

void GameDB::Close::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void GameDB::open() {
    if (isOpen()) {
        return;
    }
    const Files& files = Files::getInstance();
    refuseIfCutToNothing(files);
    if (files.exists(companionFile("-wal"))) {
        if (const auto verdict = checkCopiesWithLog(files); verdict && verdict != "ok") {
            throw failedCheck(*verdict);
        }
    }
    std::error_code unknown;
    // Not a folder in its place either, which the wipe below would fail on.
    const bool isNew = !std::filesystem::exists(files.pathOf(databaseFile()), unknown) && !unknown;
    try {
        connect();
        // Before the log is chosen, which writes to the file: a damaged or foreign one stays as it was.
        checkIntegrity();
        checkOwnership();
        chooseJournal();
        upgradeSchema();
        startCheckpoints();
    } catch (const DbError&) {
        if (db_) {
            // Closing would carry a log into the file it refused, or into one that a failing disk holds.
            sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        close();
        if (isNew) {
            // What is there of it holds nothing, and would pass for a damaged file at the next start.
            wipeDB();
        }
        throw;
    }
}

void GameDB::close() {
    scope_.cancelAll();
    logRestartHeldOff_ = {};
    checkpointer_.reset();
    statements_.reset();
    db_.reset();
}

void GameDB::wipeDB() const {
    if (isOpen()) {
        throw std::logic_error("Cannot wipe DB while DB is open.");
    }
    for (const char* const ending : FILE_ENDINGS) {
        const FileRef file = companionFile(ending);
        const std::error_code error = Files::getInstance().remove(file);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw std::system_error(error, fmt::format("cannot delete {}", file.name));
        }
    }
}

void GameDB::executeStatement(const Query& query) {
    const auto heldOff = holdLogRestartOff();
    Statement statement(statements(), query);
    if (statement.step() != Statement::Step::Done) {
        statement.fail();
    }
}

std::optional<DbValue> GameDB::selectUniqueResult(const Query& query) {
    const auto heldOff = holdLogRestartOff();
    Statement statement(statements(), query);
    std::optional<DbValue> result;
    for (auto step = statement.step(); step != Statement::Step::Done; step = statement.step()) {
        if (step == Statement::Step::Busy) {
            statement.fail();
        }
        result = statement.firstColumn();
    }
    return result;
}

std::vector<DbRow> GameDB::selectRowsAsTable(const Query& query) {
    const auto heldOff = holdLogRestartOff();
    Statement statement(statements(), query);
    std::vector<DbRow> rows;
    int busyCount = 0;
    for (auto step = statement.step(); step != Statement::Step::Done; step = statement.step()) {
        if (step == Statement::Step::Row) {
            rows.push_back(statement.row());
            busyCount = 0;
        } else if (++busyCount > MAX_BUSY_RETRIES) {
            throw DbError(fmt::format("SQLite Database was busy after ten attempts for: {}", query.sql),
                          SQLITE_BUSY);
        }
    }
    return rows;
}

std::string GameDB::generateAntiTamperChecksum(const std::vector<std::optional<DbValue>>& values) const {
    std::string text = fmt::format("@{}@", checksumKey_);
    for (std::size_t index = 0; index < values.size() && values[index]; ++index) {
        text += fmt::format(":{}:{}", index + 1, toText(*values[index]));
    }
    return sha1(text);
}

void GameDB::connect() {
    connectWith(Locking::Shared);
    try {
        // A file that keeps a log shares the log's index with every connection from its first read on.
        schemaVersion();
    } catch (const DbError& error) {
        if (!error.isSharedMemoryFailure()) {
            throw;
        }
        connectWith(Locking::Exclusive);
    }
}

void GameDB::connectWith(Locking locking) {
    statements_.reset();
    db_.reset();
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(Files::getInstance().pathOf(databaseFile()).c_str(), &opened);
    std::unique_ptr<sqlite3, Close> db(opened);
    if (code != SQLITE_OK) {
        throw DbError(fmt::format("Could not open database: code={}, msg={}", code, sqlite3_errmsg(opened)),
                      sqlite3_extended_errcode(opened));
    }
    db_ = std::move(db);
    statements_.emplace(*db_);
    transactionLevels_ = 0;
    locking_ = locking;
    if (locking == Locking::Exclusive) {
        // Set before the first read, which then keeps the log's index in this connection's memory.
        selectUniqueResult("PRAGMA locking_mode=EXCLUSIVE");
    }
}

/// A commit writes the log and waits for nothing: a killed game loses nothing that it committed, and a
/// power cut no more than the moment before the next checkpoint, never the file's soundness. Checkpoints,
/// which wait for the disk, run off the frames (`LogCheckpointer`) and when the game closes.
void GameDB::chooseJournal() {
    if (locking_ == Locking::Shared && takeOnLog()) {
        // It answers with the new setting.
        selectUniqueResult("PRAGMA wal_autocheckpoint=0");
        return;
    }
    useRollbackJournal();
}

/// Some file systems, such as network ones, take the log but cannot map its index, which shows only once
/// something is read or written through the log: it is tried before it is relied on.
bool GameDB::takeOnLog() {
    // First, so that a new file waits for the disk no more than it must to take on the log.
    executeStatement("PRAGMA synchronous=NORMAL");
    // The first read of a file that keeps a log has used the log's index already.
    if (toText(selectUniqueResult("PRAGMA journal_mode").value_or(DB_NULL)) == "wal") {
        return true;
    }
    if (toText(selectUniqueResult("PRAGMA journal_mode=WAL").value_or(DB_NULL)) != "wal") {
        return false;
    }
    try {
        // Writes the version as it is, which changes nothing.
        const std::int64_t version = schemaVersion();
        doInTransaction([&] { executeStatement(fmt::format("PRAGMA user_version={}", version).c_str()); });
        schemaVersion();
        return true;
    } catch (const DbError& error) {
        if (!error.isSharedMemoryFailure()) {
            throw;
        }
    }
    connectWith(Locking::Exclusive);
    return false;
}

/// Each commit waits for the disk, as it must without a log. A connection of its own keeps the log's
/// index in its memory, which lets it carry a log that a file still keeps into the file first.
void GameDB::useRollbackJournal() {
    const std::string mode = toText(selectUniqueResult("PRAGMA journal_mode=DELETE").value_or(DB_NULL));
    executeStatement("PRAGMA synchronous=FULL");
    if (mode == "delete" && locking_ == Locking::Exclusive) {
        // The journal needs no shared memory, and others may read the file again once this holds it no more.
        selectUniqueResult("PRAGMA locking_mode=NORMAL");
    }
}

void GameDB::startCheckpoints() {
    if (toText(selectUniqueResult("PRAGMA journal_mode").value_or(DB_NULL)) != "wal") {
        return;
    }
    sqlite3_vfs* fileSystem = nullptr;
    sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_VFS_POINTER, &fileSystem);
    LogCheckpointer& checkpointer = checkpointer_.emplace(Files::getInstance().pathOf(databaseFile()),
                                                          fileSystem->zName, LogCheckpointer::Timing{});
    sqlite3_wal_hook(db_.get(), onCommit, &checkpointer);
    scope_.listen<PlayerActs>([&checkpointer] { checkpointer.holdOff(); });
}

void GameDB::checkIntegrity() {
    // A damaged index can hide the balance, which would look like a first start.
    const std::string verdict = toText(selectUniqueResult("PRAGMA integrity_check(1)").value_or(DB_NULL));
    if (verdict != "ok") {
        throw failedCheck(verdict);
    }
}

/// A file of another program keeps its own tables; the game's files from before it marked them have the
/// game's tables alone.
void GameDB::checkOwnership() {
    const std::int64_t owner = applicationId();
    if (owner == APPLICATION_ID) {
        return;
    }
    const std::string tables = toText(
        selectUniqueResult("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master ORDER BY name)")
            .value_or(DB_NULL));
    if (owner != 0 || (tables != "nil" && tables != OWN_TABLES)) {
        throw DbError::damage(fmt::format(
            "The database file belongs to another program: application id {}, holding {}", owner, tables));
    }
}

std::int64_t GameDB::applicationId() {
    return std::get<std::int64_t>(selectUniqueResult("PRAGMA application_id").value());
}

void GameDB::upgradeSchema() {
    if (applicationId() != APPLICATION_ID) {
        doInTransaction(
            [&] { executeStatement(fmt::format("PRAGMA application_id={}", APPLICATION_ID).c_str()); });
    }
    std::int64_t version = schemaVersion();
    while (version < std::ssize(UPGRADES)) {
        printLine("GameDB: Schema upgrade from {}...", version);
        doInTransaction([&] { UPGRADES.at(version)(*this); });
        version = schemaVersion();
        printLine("GameDB: Upgraded to schema version {}", version);
    }
    printLine("GameDB: is at schema version {}", version);
}

std::int64_t GameDB::schemaVersion() {
    const auto version = std::get<std::int64_t>(selectUniqueResult("PRAGMA user_version").value());
    if (version < 0) {
        throw DbError::damage(fmt::format("There is no schema version {}", version));
    }
    return version;
}

StatementCache& GameDB::statements() {
    if (!isOpen()) {
        throw DbError("The database is not open");
    }
    // After a disk error SQLite rolls back by itself. Work that went on would commit write by write.
    if (transactionLevels_ > 0 && !isInTransaction()) {
        throw DbError("The transaction was rolled back after an earlier error");
    }
    return *statements_;
}

std::unique_lock<std::mutex> GameDB::holdLogRestartOff() {
    if (!checkpointer_ || logRestartHeldOff_.owns_lock()) {
        return {};
    }
    return checkpointer_->holdRestartOff();
}

void GameDB::runTransaction(const std::function<void()>& work) {
    enterTransaction();
    try {
        work();
    } catch (...) {
        transactionRollbackOnly_ = true;
        leaveTransaction();
        throw;
    }
    leaveTransaction();
}

void GameDB::doInTransaction(const std::function<void()>& work, Commit commit) {
    if (commit == Commit::Relaxed) {
        runTransaction(work);
        return;
    }
    if (transactionLevels_ > 0) {
        throw std::logic_error("Only an outermost transaction can wait for the disk");
    }
    // A commit to the log waits for the disk only at this level, which cannot change inside a transaction.
    const std::string level = toText(selectUniqueResult("PRAGMA synchronous").value_or(DB_NULL));
    executeStatement("PRAGMA synchronous=FULL");
    const auto restoreLevel = [&] { executeStatement(fmt::format("PRAGMA synchronous={}", level).c_str()); };
    try {
        runTransaction(work);
    } catch (...) {
        restoreLevel();
        throw;
    }
    restoreLevel();
}

void GameDB::enterTransaction() {
    if (transactionLevels_ == 0) {
        transactionRollbackOnly_ = false;
        logRestartHeldOff_ = holdLogRestartOff();
        try {
            executeStatement("BEGIN TRANSACTION");
        } catch (...) {
            logRestartHeldOff_ = {};
            throw;
        }
    }
    ++transactionLevels_;
}

void GameDB::leaveTransaction() {
    if (--transactionLevels_ > 0) {
        return;
    }
    try {
        endTransaction();
    } catch (...) {
        logRestartHeldOff_ = {};
        throw;
    }
    logRestartHeldOff_ = {};
}

void GameDB::endTransaction() {
    if (!transactionRollbackOnly_) {
        commit();
        return;
    }
    try {
        rollBack();
    } catch (const DbError& error) {
        NetworkUtils::sendErrorReport(fmt::format("Failed ROLLBACK of transaction: {}", error.what()));
    }
}

void GameDB::commit() {
    try {
        executeStatement("COMMIT");
    } catch (const DbError& error) {
        NetworkUtils::sendErrorReport(fmt::format("Failed COMMIT of transaction: {}", error.what()));
        rollBack();
        throw;
    }
}

void GameDB::rollBack() {
    if (isInTransaction()) {
        executeStatement("ROLLBACK");
    }
}

bool GameDB::isInTransaction() const {
    return isOpen() && sqlite3_get_autocommit(db_.get()) == 0;
}

}  // namespace quenzy
