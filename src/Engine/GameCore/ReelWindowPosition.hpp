#pragma once

#include <vector>

#include "Platform/Scene/Geometry.hpp"
#include "Rules/ReelGeometry.hpp"

namespace quenzy {

/// Per reel and visible row, the rectangle of that cell on the game page.
using ReelWindow = std::vector<std::array<Rect, VISIBLE_ROWS>>;

/// Says where the cells of a title's reel window lie.
class ReelWindowPosition {
public:
    explicit ReelWindowPosition(const ReelGeometry& geometry);

    const ReelWindow& getReelWindow() const { return window_; }
    const Rect& at(ReelCell cell) const { return numbered(numbered(window_, cell.reel), cell.row); }
    int numberOfReels() const { return lastNumber(window_); }
    /// Reel by reel, each from the top.
    std::vector<ReelCell> cells() const;

private:
    ReelWindow window_;
};

}  // namespace quenzy
