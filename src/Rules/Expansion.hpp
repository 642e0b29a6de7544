#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Rules/Finals.hpp"
#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// A feature symbol spreading over every reel that shows it. The reels need not be neighbours.
struct Expansion {
    std::vector<int> reels;  ///< From the left.
    PayId situation;
    std::int64_t betMulti = 0;  ///< What each line played pays per credit of line bet.
};

/// The symbol expands when it shows on so many reels that a run of that length would pay. No wild helps.
std::optional<Expansion> findExpansion(const Finals& finals, int featureSymbol,
                                       const WintableDefinition& wintable);

}  // namespace quenzy
