#pragma once

#include <optional>
#include <vector>

#include "Rules/AniMatrix.hpp"
#include "Rules/Credits.hpp"
#include "Rules/Finals.hpp"
#include "Rules/PayId.hpp"

namespace quenzy {

/// Stands in place of a line number in the entry of a scatter win.
inline constexpr int SCATTER_LINE = -1;

/// One win of a spin.
struct WinEntry {
    int winline = 0;
    Credits win;
    PayId situation;     ///< The symbol that paid, how many of it, and the multiplier digit.
    bool right = false;  ///< Paid from the last reel towards the first.

    [[nodiscard]] bool isScatter() const { return winline == SCATTER_LINE; }

    bool operator==(const WinEntry&) const = default;
};

/// The priced outcome of one spin.
struct GameResult {
    Finals finals;
    /// In the order shown: the smallest win first. One list of entries in place of the parallel lists
    /// `winlinesWon`, win, symbols, count, multi and situation, so that they cannot fall out of step.
    std::vector<WinEntry> entries;
    /// The scatters that the scatter entry counted, if there is one: the cells that `getScatterMatrix`
    /// would mark 1, as a list, which is what the scatter frames walk.
    std::vector<ReelCell> scatterCells;
    bool bonusTrigger = false;
    std::optional<AniMatrix> aniMatrix;  ///< Present when there is an entry.
    std::optional<int> featureGame;      ///< The number of a feature spin, from 1.
    std::optional<int> featureMulti;     ///< Its multiplier, which the wins already include.

    [[nodiscard]] Credits totalWin() const;
};

}  // namespace quenzy
