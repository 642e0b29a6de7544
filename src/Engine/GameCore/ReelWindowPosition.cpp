/*
 * Works out the rectangle of each visible cell once, from the title's geometry. Reels and rows
 * count from 1 throughout.
 */
#include "Engine/GameCore/ReelWindowPosition.hpp"

namespace quenzy {

ReelWindowPosition::ReelWindowPosition(const ReelGeometry& geometry)
    : window_(static_cast<std::size_t>(geometry.numberOfReels)) {
    const auto width = static_cast<float>(geometry.symbolWidth);
    const auto height = static_cast<float>(geometry.symbolHeight);
    for (const auto [reel, row] : cells()) {
        const auto x =
            static_cast<float>(geometry.reelWindowLeft + (reel - 1) * geometry.reelWindowLeftOffset);
        const auto y = static_cast<float>(geometry.reelWindowTop + (row - 1) * geometry.symbolHeight);
        // The geometry gives centres: x 250 with a symbol width of 120 makes a left edge of 190.
        numbered(numbered(window_, reel), row) = {x - width / 2, y - height / 2, width, height};
    }
}

std::vector<ReelCell> ReelWindowPosition::cells() const {
    std::vector<ReelCell> cells;
    for (int reel = 1; reel <= numberOfReels(); ++reel) {
        for (int row = 1; row <= VISIBLE_ROWS; ++row) {
            cells.push_back({reel, row});
        }
    }
    return cells;
}

}  // namespace quenzy
