#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace quenzy {

/// What a column or a parameter holds. The empty state is SQL's NULL; a boolean is stored as 1 or 0.
using DbValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
/// Values by the name of their column or parameter.
using DbRow = std::map<std::string, DbValue, std::less<>>;

/// A value as checksums and settings spell it: "nil", "true", or a number of at most 14 digits.
std::string toText(const DbValue& value);
/// A column of a row; NULL if the row has none of that name.
DbValue columnOf(const DbRow& row, std::string_view name);

/// An SQL statement and the values of its named parameters, without their colons.
struct Query {
    /// Plain text binds nothing: a parameter in it stays NULL.
    Query(const char* text) : sql(text) {}
    Query(std::string text, DbRow values) : sql(std::move(text)), args(std::move(values)) {}

    std::string sql;
    std::optional<DbRow> args;
};

}  // namespace quenzy
