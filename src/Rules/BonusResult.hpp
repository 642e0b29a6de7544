#pragma once

#include <optional>

namespace quenzy {

/// What a bonus game awards.
struct BonusResult {
    int featureGamesWon = 0;
    int featureMultiplier = 1;         ///< Of the feature games or, without any, of the spin's own win.
    std::optional<int> featureSymbol;  ///< The symbol that expands; named by a first award only.

    bool operator==(const BonusResult&) const = default;
};

}  // namespace quenzy
