#include "Rules/WinlineLayout.hpp"

namespace quenzy {

Winline::Winline(std::string_view rows) {
    constexpr std::string_view ROW_LETTERS = "TMB";
    for (int reel = 1; reel <= lastNumber(rows); ++reel) {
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

}  // namespace quenzy
