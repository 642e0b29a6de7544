#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenzy {

/// Names a country by its ISO 3166-1 alpha-2 code, as the casino finder writes it to the player and
/// as the map looks it up.
class CountryFinder {
public:
    /// The English short name in upper case; absent for a code that is not assigned, or none.
    std::optional<std::string> findCountryName(std::string_view code) const;
};

}  // namespace quenzy
