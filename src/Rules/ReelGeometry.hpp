#pragma once

#include <vector>

#include "Rules/Finals.hpp"

namespace quenzy {

/// Where a title's reels stand on its game page.
struct ReelGeometry {
    int numberOfReels = 0;
    int reelWindowTop = 0;         ///< The centre height of the top row.
    int reelWindowLeft = 0;        ///< The centre line of reel 1.
    int reelWindowLeftOffset = 0;  ///< From one reel's centre line to the next.
    int symbolWidth = 0;
    int symbolHeight = 0;
    std::vector<int> slotX;  ///< The left edge of each reel's `slot` picture; empty without one.
    int slotY = 0;           ///< Their top edge.

    /// The centre height of the row that would follow the bottom one.
    [[nodiscard]] int reelWindowBottom() const { return reelWindowTop + VISIBLE_ROWS * symbolHeight; }
};

}  // namespace quenzy
