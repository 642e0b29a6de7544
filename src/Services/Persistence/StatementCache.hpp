#pragma once

#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace quenzy {

/// Keeps the statements of a connection prepared for their next use: the stores ask the same few
/// questions over and over, and preparing one costs more than most of them take to answer.
class StatementCache {
public:
    explicit StatementCache(sqlite3& connection) : connection_(connection) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    sqlite3& connection() const { return connection_; }

    /// A statement of that text, ready to bind and step, for the caller alone until it is given back.
    sqlite3_stmt* take(const std::string& sql);
    /// Resets it, which ends what it read or wrote, and keeps it for the next use.
    void giveBack(const std::string& sql, sqlite3_stmt* statement);

private:
    struct Entry {
        sqlite3_stmt* statement;
        bool isTaken;
    };

    sqlite3_stmt* prepare(const std::string& sql) const;

    sqlite3& connection_;
    std::map<std::string, Entry, std::less<>> kept_;
};

}  // namespace quenzy
