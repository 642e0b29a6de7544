/*
 * Finds from a spin's outcome the reel after which the others run on, and names the fillers that
 * lengthen those. The result of `reelToBurnDown` is handed back to `extraFillers` for each reel.
 */
#include "Engine/Reels/Anticipation.hpp"

#include <algorithm>

namespace quenzy {
namespace {

/// How many more fillers each waiting reel runs through than the one before it.
constexpr std::size_t FILLERS_PER_REEL = 4;
constexpr std::array<const char*, MAX_REELS> FILLER_OF_REEL{"", "extSym4", "extSym5", "extSym6", "extSym4"};

}  // namespace

std::optional<int> Anticipation::reelToBurnDown(const Finals& finals) const {
    return isRLGame ? checkScatterBurnDownRL(finals) : checkScatterBurnDown(finals);
}

std::vector<std::string> Anticipation::extraFillers(int reel, int reelToBurnDown) const {
    if (reel <= reelToBurnDown) {
        return {};
    }
    if (isRLGame) {
        return {"extSym4", "extSym5", "extSym6"};
    }
    // Each reel waits longer than its neighbour: after reel 2, reels 3, 4 and 5 get 4, 8 and 12
    // fillers.
    return std::vector<std::string>(FILLERS_PER_REEL * static_cast<std::size_t>(reel - reelToBurnDown),
                                    numbered(FILLER_OF_REEL, reel));
}

std::optional<int> Anticipation::checkScatterBurnDown(const Finals& finals) const {
    // One scatter short is enough. If 3 are needed, 2 are counted down, so single scatters on
    // reels 1 and 3 give reel 3. A setting of 0 starts at -1 and skips the loop.
    std::ptrdiff_t missing = numberOfScatter - 1;
    for (int reel = 1; reel < finals.numberOfReels() && missing > 0; ++reel) {
        missing -= std::ranges::count(finals.column(reel).visible, true, &SymbolEntry::scatter);
        if (missing <= 0) {
            return reel;
        }
    }
    return std::nullopt;
}

std::optional<int> Anticipation::checkScatterBurnDownRL(const Finals& finals) {
    if (!finals.column(1).shows(&SymbolEntry::bonusL)) {
        return std::nullopt;
    }
    // Only the last reel lies behind this one, so it alone runs longer.
    return finals.numberOfReels() - 1;
}

}  // namespace quenzy
