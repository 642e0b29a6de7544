/*
 * Looks the code up in the country table and passes on just the name from the row found.
 */
#include "Lobby/GeoLocate/CountryFinder.hpp"

#include "Platform/Ui/CountryTable.hpp"

namespace quenzy {

std::optional<std::string> CountryFinder::findCountryName(std::string_view code) const {
    const std::optional<CountryRow> country = findCountry(code);
    return country ? std::optional<std::string>(country->name) : std::nullopt;
}

}  // namespace quenzy
