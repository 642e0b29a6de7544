#pragma once

#include <memory>

#include "Services/Persistence/Query.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace quenzy {

/// A query, prepared and bound. Every failure is thrown as a `DbError`.
class Statement {
public:
    enum class Step { Row, Done, Busy };

    Statement(sqlite3& connection, const Query& query);

    Step step();
    /// Throws what the connection gives as the reason for the last step's result.
    [[noreturn]] void fail() const;

    DbValue firstColumn() const { return column(0); }
    /// The current row without its NULL columns.
    DbRow row() const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    void bindAll(const DbRow& args, const std::string& sql);
    DbValue column(int index) const;
    void check(int result) const;

    sqlite3& connection_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

}  // namespace quenzy
