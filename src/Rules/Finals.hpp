#pragma once

#include <array>
#include <span>

#include "Rules/Numbered.hpp"
#include "Rules/SymbolEntry.hpp"

namespace quenzy {

inline constexpr int MAX_REELS = 5;
inline constexpr int VISIBLE_ROWS = 3;

/// A visible cell of the window: reel 1 is the leftmost, row 1 the top.
struct ReelCell {
    int reel = 0;
    int row = 0;

    bool operator==(const ReelCell&) const = default;
};

/// What one reel shows at rest.
struct ReelColumn {
    const SymbolEntry* hidden = nullptr;  ///< Just above the window.
    std::array<const SymbolEntry*, VISIBLE_ROWS> visible{};

    /// Whether a visible symbol carries a flag, as in `shows(&SymbolEntry::scatter)`.
    [[nodiscard]] bool shows(bool SymbolEntry::*flag) const;
    [[nodiscard]] bool showsSymbol(int num) const;

    bool operator==(const ReelColumn&) const = default;
};

/// The symbols on which the reels of one spin come to rest.
class Finals {
public:
    void addReel(const ReelColumn& column) { numbered(columns_, ++numberOfReels_) = column; }

    [[nodiscard]] int numberOfReels() const { return numberOfReels_; }
    [[nodiscard]] const ReelColumn& column(int reel) const { return numbered(columns_, reel); }
    [[nodiscard]] std::span<const ReelColumn> columns() const {
        return std::span(columns_).first(numberOfReels_);
    }
    [[nodiscard]] const SymbolEntry& at(ReelCell cell) const {
        return *numbered(column(cell.reel).visible, cell.row);
    }

    bool operator==(const Finals&) const = default;

private:
    std::array<ReelColumn, MAX_REELS> columns_{};
    int numberOfReels_ = 0;
};

}  // namespace quenzy
