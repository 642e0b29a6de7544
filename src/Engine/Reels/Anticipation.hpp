#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// When a spin comes near to a bonus, the reels that decide it run longer.
struct Anticipation {
    int numberOfScatter = 0;  ///< The scatters that it takes; 0 where they are not waited for.
    bool isRLGame = false;    ///< A title that pays both ways waits for its bonus pair instead.

    /// The reel after whose stop the others keep the player waiting.
    std::optional<int> reelToBurnDown(const Finals& finals) const;
    /// The further fillers of a reel, by their keys in the symbol set's `extMap`.
    std::vector<std::string> extraFillers(int reel, int reelToBurnDown) const;

private:
    std::optional<int> checkScatterBurnDown(const Finals& finals) const;
    static std::optional<int> checkScatterBurnDownRL(const Finals& finals);
};

}  // namespace quenzy
