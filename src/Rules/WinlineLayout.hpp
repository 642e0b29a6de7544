#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "Rules/Finals.hpp"

namespace quenzy {

/// One win line: the visible row that it takes on each reel.
class Winline {
public:
    /// From one letter per reel: T for the top row, M for the middle, B for the bottom.
    explicit Winline(std::string_view rows);

    [[nodiscard]] int row(int reel) const { return numbered(rows_, reel); }
    [[nodiscard]] ReelCell cell(int reel) const { return {reel, row(reel)}; }

    bool operator==(const Winline&) const = default;

private:
    std::array<int, MAX_REELS> rows_{};
};

/// The end from which a line is read.
enum class PayDirection { FromLeft, FromRight };

/// The reel that comes at a place, counted from 1, of a line read in a direction.
constexpr int reelAtPlace(int place, int numberOfReels, PayDirection direction) {
    return direction == PayDirection::FromLeft ? place : numberOfReels + 1 - place;
}

/// A view of the symbols along a line, by their place in reading order. Most lines are lost by their second
/// symbol, so none is fetched before it is asked for.
class LineSymbols {
public:
    LineSymbols(const Winline& winline, const Finals& finals, PayDirection direction)
        : winline_(winline), finals_(finals), direction_(direction) {}

    [[nodiscard]] int size() const { return finals_.numberOfReels(); }
    [[nodiscard]] ReelCell cell(int place) const {
        return winline_.cell(reelAtPlace(place, size(), direction_));
    }
    [[nodiscard]] const SymbolEntry& at(int place) const { return finals_.at(cell(place)); }

private:
    const Winline& winline_;
    const Finals& finals_;
    PayDirection direction_;
};

/// A machine's win lines, numbered from 1.
class WinlineLayout {
public:
    /// The 30 lines of the five-reel machines.
    WinlineLayout();
    virtual ~WinlineLayout() = default;

    [[nodiscard]] const std::vector<Winline>& getAllWinlines() const { return winlines_; }
    /// Throws std::out_of_range when there is no such line.
    [[nodiscard]] const Winline& getWinline(int line) const { return numbered(winlines_, line); }
    [[nodiscard]] LineSymbols getSymbols(int line, const Finals& finals,
                                         PayDirection direction = PayDirection::FromLeft) const {
        return {getWinline(line), finals, direction};
    }
    /// The symbols of a line on the reels that the mask holds true for, in reading order; the others are
    /// left out. The mask has an element per reel of the finals, reel 1 first.
    /// Throws std::invalid_argument for a mask of another length.
    [[nodiscard]] std::vector<const SymbolEntry*> getSymbols(
        int line, const Finals& finals, const std::vector<bool>& reelMask,
        PayDirection direction = PayDirection::FromLeft) const;

protected:
    WinlineLayout(std::initializer_list<std::string_view> lines);

private:
    std::vector<Winline> winlines_;
};

}  // namespace quenzy
