/*
 * Lends out prepared statements by their SQL text. take() marks a kept statement as taken or
 * prepares a new one, and giveBack() either frees it for the next use or finalizes it. Each taken
 * statement has to come back once, with the same text.
 */
#include "Services/Persistence/StatementCache.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include "Services/Persistence/DbError.hpp"

namespace quenzy {
namespace {

/// More than the stores ask; texts beyond it are prepared for each use.
constexpr std::size_t MAX_KEPT = 64;

}  // namespace

// Finalizes taken statements too, so none may be in use any more, and the connection must still be
// open.
StatementCache::~StatementCache() {
    for (const auto& [sql, entry] : kept_) {
        sqlite3_finalize(entry.statement);
    }
}

sqlite3_stmt* StatementCache::take(const std::string& sql) {
    const auto kept = kept_.find(sql);
    if (kept != kept_.end() && !kept->second.isTaken) {
        kept->second.isTaken = true;
        return kept->second.statement;
    }
    // If the kept statement is in use, as when a query runs inside another of the same text, this
    // one serves a single use and is not kept.
    sqlite3_stmt* const statement = prepare(sql);
    if (kept == kept_.end() && kept_.size() < MAX_KEPT) {
        kept_.emplace(sql, Entry{statement, true});
    }
    return statement;
}

void StatementCache::giveBack(const std::string& sql, sqlite3_stmt* statement) {
    const auto kept = kept_.find(sql);
    // The pointer tells a kept statement from an extra one of the same text.
    if (kept == kept_.end() || kept->second.statement != statement) {
        sqlite3_finalize(statement);
        return;
    }
    sqlite3_reset(statement);
    // A reset alone leaves the bindings, and the next user would inherit the old values.
    sqlite3_clear_bindings(statement);
    kept->second.isTaken = false;
}

sqlite3_stmt* StatementCache::prepare(const std::string& sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(&connection_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        throw DbError(
            fmt::format("SQL Error {}: {}", sqlite3_errcode(&connection_), sqlite3_errmsg(&connection_)),
            sqlite3_extended_errcode(&connection_));
    }
    return statement;
}

}  // namespace quenzy
