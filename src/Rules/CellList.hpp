#pragma once

#include <array>
#include <span>

#include "Rules/Finals.hpp"

namespace quenzy {

/// Collects cells of the window without touching the heap.
class CellList {
public:
    /// Adds a reel's visible cells whose symbol carries a flag, from the top, and tells if there was one.
    bool addFlagged(const Finals& finals, int reel, bool SymbolEntry::*flag) {
        const int before = size_;
        for (int row = 1; row <= VISIBLE_ROWS; ++row) {
            if (finals.at({reel, row}).*flag) {
                numbered(cells_, ++size_) = {reel, row};
            }
        }
        return size_ > before;
    }

    [[nodiscard]] int size() const { return size_; }
    [[nodiscard]] std::span<const ReelCell> cells() const { return std::span(cells_).first(size_); }

private:
    std::array<ReelCell, std::size_t{MAX_REELS} * VISIBLE_ROWS> cells_;
    int size_ = 0;
};

}  // namespace quenzy
