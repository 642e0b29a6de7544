#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Rules/PayId.hpp"
#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// One row of a paytable.
struct WintableEntry {
    std::string name;       ///< The count in words and what it pays for, as "fiveSeven" or "fourHighRoyals".
    std::vector<PayId> id;  ///< What it pays for: the same count of one or more symbols.
    std::int64_t betMulti = 0;  ///< Per credit of line bet or, in a scatter row, of total bet.
    int x = 0;                  ///< The right edge of its value on the paytable page,
    int y = 0;                  ///< and the value's centre height, from -600 to 0.
    bool scatter = false;
    /// A row for runs completed by the wild has no value on the page. It has the position of its plain row.
    bool printed = true;
};

/// How the values and the win markers of a paytable page are drawn.
struct WintableStyle {
    struct Colour {
        int red = 0;
        int green = 0;
        int blue = 0;
    };
    struct Offset {
        int x = 0;
        int y = 0;
    };
    /// A marker picture of its own for the values up to some x, placed by its top-left corner.
    struct MarkerBox {
        std::string key;  ///< In the symbol set's `gameGraphics`.
        int upToX = 0;
        Offset corner;  ///< From the value's position.
    };

    std::string font;  ///< Empty for the bold system font.
    int fontSize = 0;
    Colour color;
    Offset markerOffset;  ///< From a value's position to the middle of its marker's right edge.
    /// "iPhone OS" sets text at another height, and the values and markers make up for it.
    Offset iPhoneMarkerOffset;
    int iPhoneValueShift = 0;
    std::optional<int> valueWidth;  ///< A wider value is set in smaller type.
    bool valuesStandOnY = false;    ///< A value's y is its bottom edge instead of its centre height.
    /// From left to right. They take the place of the "marker" picture and its offsets.
    std::vector<MarkerBox> markerBoxes;
};

/// What a title pays, and where each value stands on its paytable page.
class WintableDefinition {
public:
    virtual ~WintableDefinition() = default;

    [[nodiscard]] const std::vector<WintableEntry>& entry() const { return entries_; }
    [[nodiscard]] const WintableStyle& style() const { return style_; }
    /// The row that pays for an id, or null.
    [[nodiscard]] const WintableEntry* find(PayId id) const;
    /// Throws std::out_of_range when no row has the name.
    [[nodiscard]] const WintableEntry& row(std::string_view name) const;

    /// The pay for an id; 0 when no row holds it.
    [[nodiscard]] std::int64_t betMulti(PayId id) const { return fits(id) ? pays_[slotOf(id)] : 0; }

protected:
    struct Pay {
        std::int64_t betMulti = 0;
        int y = 0;
    };

    WintableDefinition(const SymbolSet& symbols, WintableStyle style);

    /// Adds the rows that some symbols share, for a run over all reels first and then for ever shorter ones.
    /// The rows are named after the group, or after the one symbol that they pay for.
    void addRows(std::initializer_list<std::string_view> keys, int x, std::initializer_list<Pay> pays,
                 std::string_view group = {});
    void renameRow(std::string_view name, std::string newName);
    /// Lets every line row added so far, but the wild's own, pay a multiple when the wild completes its run.
    void addWildRows(int multiplierWild);

private:
    static constexpr int MAX_SYMBOL = 15;
    static constexpr int MAX_MULTI = 3;

    static constexpr bool fits(PayId id) {
        return id.count >= 0 && id.count <= MAX_REELS && id.symbol >= 0 && id.symbol <= MAX_SYMBOL &&
               id.multi >= 0 && id.multi <= MAX_MULTI;
    }
    static constexpr std::size_t slotOf(PayId id) {
        return (id.multi * (MAX_SYMBOL + 1) + id.symbol) * (MAX_REELS + 1) + id.count;
    }

    void add(WintableEntry row);

    const SymbolSet& symbols_;
    WintableStyle style_;
    std::vector<WintableEntry> entries_;
    std::array<std::int64_t, std::size_t{MAX_MULTI + 1} * (MAX_SYMBOL + 1) * (MAX_REELS + 1)> pays_{};
};

}  // namespace quenzy
