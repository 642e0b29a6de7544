/*
 * Runs one query on a prepared statement borrowed from the cache. The constructor takes the
 * statement and binds the parameters, step() moves through the result, and firstColumn() or row()
 * read the row it stopped at. The destructor gives the statement back, so the cache has to outlive
 * this object. Errors are read from the connection, which remembers only its latest one.
 */
#include "Services/Persistence/Statement.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include "Services/Persistence/DbError.hpp"

namespace quenzy {
namespace {

// Has one overload for each alternative of DbValue, so std::visit picks the matching bind call.
struct Binder {
    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(bool flag) const { return sqlite3_bind_int(statement, index, flag ? 1 : 0); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(const std::string& text) const {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the query may be gone by the time of the
        // first step.
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    sqlite3_stmt* statement;
    int index;
};

}  // namespace

// The members are initialised in the order of their declaration: sql_ has to stand before
// statement_, which is taken by it.
Statement::Statement(StatementCache& cache, const Query& query)
    : cache_(cache), sql_(query.sql), connection_(cache.connection()), statement_(cache.take(sql_)) {
    if (query.args) {
        try {
            bindAll(*query.args, query.sql);
        } catch (...) {
            // No destructor runs for an object whose constructor throws, so the statement has to
            // go back from here.
            cache_.giveBack(sql_, statement_);
            throw;
        }
    }
}

Statement::~Statement() {
    cache_.giveBack(sql_, statement_);
}

Statement::Step Statement::step() {
    switch (sqlite3_step(statement_)) {
        case SQLITE_ROW: return Step::Row;
        case SQLITE_DONE: return Step::Done;
        // A locked database is reported, not thrown: the caller can step again or call fail().
        case SQLITE_BUSY: return Step::Busy;
        default: fail();
    }
}

void Statement::fail() const {
    throw DbError(
        fmt::format("SQL Error {}: {}", sqlite3_errcode(&connection_), sqlite3_errmsg(&connection_)),
        sqlite3_extended_errcode(&connection_));
}

DbRow Statement::row() const {
    DbRow row;
    for (int index = 0; index < sqlite3_column_count(statement_); ++index) {
        if (sqlite3_column_type(statement_, index) != SQLITE_NULL) {
            // Of two columns with the same name, emplace keeps the first.
            row.emplace(sqlite3_column_name(statement_, index), column(index));
        }
    }
    return row;
}

void Statement::bindAll(const DbRow& args, const std::string& sql) {
    // SQLite counts parameters from 1 and names them with their mark: ":orderid" is looked up as
    // "orderid". A nameless one is looked up as "?". Values that the statement does not name are
    // ignored.
    for (int index = 1; index <= sqlite3_bind_parameter_count(statement_); ++index) {
        const char* const marked = sqlite3_bind_parameter_name(statement_, index);
        const std::string_view name = marked != nullptr ? marked + 1 : "?";
        const auto arg = args.find(name);
        if (arg == args.end()) {
            throw DbError(fmt::format("Missing parameter {} for query: {}", name, sql));
        }
        check(std::visit(Binder{statement_, index}, arg->second));
    }
}

DbValue Statement::column(int index) const {
    sqlite3_stmt* const statement = statement_;
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, index)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
        default: break;
    }
    // Text and blobs both end here. The text is fetched before its length, since fetching may
    // convert the value and change its size; a null pointer becomes an empty string.
    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
}

void Statement::check(int result) const {
    if (result != SQLITE_OK) {
        fail();
    }
}

}  // namespace quenzy
