/*
 * Counts the reels that show the feature symbol and prices that count as if it were a run.
 */
#include "Rules/Expansion.hpp"

namespace quenzy {

std::optional<Expansion> findExpansion(const Finals& finals, int featureSymbol,
                                       const WintableDefinition& wintable) {
    std::vector<int> reels;
    for (int reel = 1; reel <= finals.numberOfReels(); ++reel) {
        if (finals.column(reel).showsSymbol(featureSymbol)) {
            reels.push_back(reel);
        }
    }
    // A symbol on reels 1, 3 and 5 is looked up as three of a kind, despite the gaps.
    const PayId id{.count = lastNumber(reels), .symbol = featureSymbol};
    const std::int64_t betMulti = wintable.betMulti(id);
    if (betMulti == 0) {
        return std::nullopt;
    }
    return Expansion{.reels = std::move(reels), .situation = id, .betMulti = betMulti};
}

}  // namespace quenzy
