/*
 * Spells database values as text and reads columns out of rows, with NULL as the answer for a name
 * that is not there.
 */
#include "Services/Persistence/Query.hpp"

#include <fmt/core.h>

namespace quenzy {

std::string toText(const DbValue& value) {
    struct Speller {
        std::string operator()(std::monostate) const { return "nil"; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        // Integers are spelled as doubles, so 5 and 5.0 both give "5", and 100000000000000 gives
        // "1e+14".
        std::string operator()(std::int64_t number) const { return (*this)(static_cast<double>(number)); }
        std::string operator()(double number) const { return fmt::format("{:.14g}", number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Speller(), value);
}

DbValue columnOf(const DbRow& row, std::string_view name) {
    const auto found = row.find(name);
    return found == row.end() ? DbValue() : found->second;
}

}  // namespace quenzy
