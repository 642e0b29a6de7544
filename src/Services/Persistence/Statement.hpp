#pragma once

#include "Services/Persistence/Query.hpp"
#include "Services/Persistence/StatementCache.hpp"

namespace quenzy {

/// A query, bound on a statement that a `StatementCache` keeps prepared, for one use. Every failure is
/// thrown as a `DbError`.
class Statement {
public:
    enum class Step { Row, Done, Busy };

    Statement(StatementCache& cache, const Query& query);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Step step();
    /// Throws what the connection gives as the reason for the last step's result.
    [[noreturn]] void fail() const;

    DbValue firstColumn() const { return column(0); }
    /// The current row without its NULL columns.
    DbRow row() const;

private:
    void bindAll(const DbRow& args, const std::string& sql);
    DbValue column(int index) const;
    void check(int result) const;

    StatementCache& cache_;
    std::string sql_;
    sqlite3& connection_;
    sqlite3_stmt* statement_;
};

}  // namespace quenzy
