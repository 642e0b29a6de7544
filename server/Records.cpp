/*
 * Stores the server's records through one SQLite connection. Every statement goes through run(),
 * which holds the mutex while it prepares, binds and steps the statement and copies the rows out
 * as text. The constructor opens the file and creates the tables before any other method can use
 * them. Most saves are two statements, an insert and then a delete of the oldest rows, and another
 * thread's statement may come between the two. A failure in SQLite leaves as a std::runtime_error
 * from check().
 */
#include "server/Records.hpp"

#include <array>

#include <fmt/core.h>
#include <sqlite3.h>

namespace quenzy::server {
namespace {

// How long a statement waits for another connection's lock on the file before it fails and check()
// throws.
constexpr int BUSY_TIMEOUT_MS = 2000;

// Runs at each start, so every table is created only if it is absent; changing a column here does
// not alter a table that already exists. The transaction makes the tables appear together or not
// at all.
constexpr std::array SCHEMA{
    "BEGIN",
    "CREATE TABLE IF NOT EXISTS devices (device TEXT PRIMARY KEY, facts TEXT)",
    "CREATE TABLE IF NOT EXISTS statistics (device TEXT, game TEXT, figures TEXT, PRIMARY KEY (device, "
    "game))",
    "CREATE TABLE IF NOT EXISTS errors (id INTEGER PRIMARY KEY, at TEXT, device TEXT, message TEXT)",
    "CREATE TABLE IF NOT EXISTS used_vouchers (code TEXT PRIMARY KEY, device TEXT)",
    "CREATE TABLE IF NOT EXISTS scores (player TEXT PRIMARY KEY, credits INTEGER, trusted INTEGER)",
    "COMMIT",
};

int bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

// The null destructor tells SQLite that it need not copy the text, so the string must stay alive
// and unchanged until the statement has run. In run() the parameters outlive the statement.
int bind(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
}

std::vector<std::string> currentRow(sqlite3_stmt* statement) {
    std::vector<std::string> row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The text is asked for before its length, because this call may convert the value, and
        // the length must be that of the converted text. Numbers thus arrive as decimal digits,
        // which the callers parse.
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

void Records::Close::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

Records::Records(const std::filesystem::path& file, RecordLimits limits) : limits_(limits) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open(file.c_str(), &db);
    // sqlite3_open usually gives a handle even when it fails. Taking ownership before the check
    // lets check() read the error from it and closes it when the constructor throws.
    db_.reset(db);
    check(opened == SQLITE_OK);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    for (const char* statement : SCHEMA) {
        run(statement);
    }
}

// A record that is replaced gets a new row id, so the newest rows are those with the highest ids.

void Records::saveDevice(const std::string& device, const std::string& facts) {
    run("INSERT OR REPLACE INTO devices VALUES (?, ?)", {device, facts});
    // With a highest row id of 5003 and a limit of 5000, rows 1 to 3 go. Ids given up by replaced
    // rows count as well, so fewer rows than the limit may remain.
    run("DELETE FROM devices WHERE rowid <= (SELECT max(rowid) FROM devices) - ?", {limits_.devices});
}

void Records::saveStatistics(const std::string& device, const std::string& game, const std::string& figures) {
    run("INSERT OR REPLACE INTO statistics VALUES (?, ?, ?)", {device, game, figures});
    run("DELETE FROM statistics WHERE rowid <= (SELECT max(rowid) FROM statistics) - ?",
        {limits_.statistics});
}

void Records::saveError(const std::string& device, const std::string& message) {
    // The null id makes SQLite assign the next one, and datetime() is the current time in UTC.
    run("INSERT INTO errors VALUES (NULL, datetime(), ?, ?)",
        {device, message.substr(0, limits_.errorBytes)});
    run("DELETE FROM errors WHERE id <= (SELECT max(id) FROM errors) - ?", {limits_.errors});
}

std::array<std::int64_t, 4> Records::count() {
    // One statement reads all four counts, so no save through this object can fall between them.
    const Row row = run("SELECT (SELECT count(*) FROM devices), (SELECT count(*) FROM statistics), "
                        "(SELECT count(*) FROM errors), (SELECT count(*) FROM scores)")
                        .at(0);
    return {std::stoll(row[0]), std::stoll(row[1]), std::stoll(row[2]), std::stoll(row[3])};
}

bool Records::claimVoucher(const std::string& code, const std::string& device) {
    // The code is the primary key, so a second insert of it is ignored and returns no row. Test
    // and claim are a single statement; a lookup followed by an insert would let two callers both
    // win.
    return !run("INSERT OR IGNORE INTO used_vouchers VALUES (?, ?) RETURNING code", {code, device}).empty();
}

void Records::saveScore(const Score& score, bool isTrusted) {
    run("INSERT OR REPLACE INTO scores VALUES (?, ?, ?)",
        {score.player, score.credits, std::int64_t{isTrusted}});
    // A player's newest report replaces the last, so the oldest rows are of those who reported longest ago.
    run("DELETE FROM scores WHERE rowid <= (SELECT max(rowid) FROM scores) - ?", {limits_.scores});
}

std::optional<std::int64_t> Records::rankOf(const std::string& player) {
    // Counts the players with strictly more credits: among 900, 700, 700, 400, both with 700 get
    // rank 2 and the last gets 4. Without a row for the player the outer query is empty.
    const auto rows =
        run("SELECT (SELECT count(*) + 1 FROM scores WHERE credits > own.credits) FROM scores AS own WHERE "
            "player = ?",
            {player});
    return rows.empty() ? std::nullopt : std::optional<std::int64_t>(std::stoll(rows[0][0]));
}

std::vector<Score> Records::bestScores(int count) {
    std::vector<Score> scores;
    // Ordering ties by player keeps their order the same from one call to the next.
    for (const Row& row :
         run("SELECT player, credits FROM scores ORDER BY credits DESC, player LIMIT ?", {count})) {
        scores.push_back({row[0], std::stoll(row[1])});
    }
    return scores;
}

std::vector<Records::Row> Records::run(const char* sql, const std::vector<Value>& parameters) {
    const std::scoped_lock lock(mutex_);
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(db_.get(), sql, -1, &prepared, nullptr) == SQLITE_OK);
    // Declared after the lock, so the statement is finalized while the mutex is still held, also
    // when a check below throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);

    int index = 0;
    for (const Value& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment before use.
        check(std::visit([&](const auto& value) { return bind(prepared, ++index, value); }, parameter) ==
              SQLITE_OK);
    }
    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        rows.push_back(currentRow(prepared));
    }
    check(result == SQLITE_DONE);
    return rows;
}

// The message is that of the connection's latest call, so this has to run before any other call on
// it: under the mutex, or in the constructor.
void Records::check(bool succeeded) const {
    if (!succeeded) {
        throw std::runtime_error(fmt::format("server.db: {}", sqlite3_errmsg(db_.get())));
    }
}

}  // namespace quenzy::server
