/*
 * Turns lines written as letters into row numbers and reads the symbols along a line through a
 * reel mask.
 */
#include "Rules/WinlineLayout.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace quenzy {

Winline::Winline(std::string_view rows) {
    constexpr std::string_view ROW_LETTERS = "TMB";
    for (int reel = 1; reel <= lastNumber(rows); ++reel) {
        // The position of the letter in "TMB" plus one is the row, so "TMBMT" becomes 1, 2, 3, 2,
        // 1. Reels beyond the text keep row 0, and a text longer than MAX_REELS throws
        // std::out_of_range.
        numbered(rows_, reel) = static_cast<int>(ROW_LETTERS.find(numbered(rows, reel))) + 1;
    }
}

WinlineLayout::WinlineLayout()
    : WinlineLayout({
          "MMMMM", "TTTTT", "BBBBB", "TMBMT", "BMTMB",  //  1 to  5
          "TTMTT", "BBMBB", "MTTTM", "MBBBM", "TMMMT",  //  6 to 10
          "BMMMB", "TMTMT", "BMBMB", "TMMMB", "BMMMT",  // 11 to 15
          "MMTMM", "MMBMM", "TBTBT", "BTBTB", "MTMBM",  // 16 to 20
          "MBMTM", "TTBTT", "BBTBB", "TBBBT", "BTTTB",  // 21 to 25
          "TBMBT", "BTMTB", "TTMBB", "BBMTT", "MTBTM",  // 26 to 30
      }) {}

WinlineLayout::WinlineLayout(std::initializer_list<std::string_view> lines)
    : winlines_(lines.begin(), lines.end()) {}

std::vector<const SymbolEntry*> WinlineLayout::getSymbols(int line, const Finals& finals,
                                                          const std::vector<bool>& reelMask,
                                                          PayDirection direction) const {
    if (lastNumber(reelMask) != finals.numberOfReels()) {
        throw std::invalid_argument(
            fmt::format("a mask of {} reels for {} reels", reelMask.size(), finals.numberOfReels()));
    }
    const LineSymbols symbols = getSymbols(line, finals, direction);
    std::vector<const SymbolEntry*> masked;
    for (int place = 1; place <= symbols.size(); ++place) {
        // The mask goes by reel, not by place. Read from the right on five reels, place 1 is reel
        // 5 and so tests the mask's fifth element; its symbol then comes first in the result.
        if (numbered(reelMask, symbols.cell(place).reel)) {
            masked.push_back(&symbols.at(place));
        }
    }
    return masked;
}

}  // namespace quenzy
