#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quenzy {

/// The 249 officially assigned ISO 3166-1 countries, with their names in the list's older style:
/// qualifiers after a comma, in upper case.
struct CountryRow {
    /// Alpha-2, such as "AT".
    std::string_view code;
    int numericCode;
    std::string_view name;
};

std::span<const CountryRow> countryTable();
/// Absent for a code that is not in the table.
std::optional<CountryRow> findCountry(std::string_view code);

}  // namespace quenzy
