#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Rules/TitleRules.hpp"

namespace quenzy {

/// Prices spins that are described by a line of text.
class SpinPricer {
public:
    static constexpr std::string_view FORMAT =
        "<title key> regular|feature <lines> <line bet> <multiplier> <stop>...";

    /// Throws an exception with a one-line text for a request that is not a spin of one of the titles.
    /// The result points into the pricer.
    GameResult price(const std::string& request);

private:
    const TitleRules& rulesOf(const std::string& key);

    std::map<std::string, TitleRules> titles_;
};

}  // namespace quenzy
