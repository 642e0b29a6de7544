#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Rules/Dice.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy::test {

/// Rolls the same numbers on every standard library.
class RepeatableDice final : public Dice {
public:
    explicit RepeatableDice(std::uint64_t seed) : engine_(seed) {}

    int roll(int low, int high) override { return low + static_cast<int>(engine_() % (high - low + 1)); }

private:
    std::mt19937_64 engine_;
};

inline TitleRules rulesOf(std::string_view key) {
    return titleData(key).makeRules();
}

/// A window from its three rows, each a list of symbol keys.
inline Finals windowOf(const SymbolSet& symbols, const std::string& top, const std::string& middle,
                       const std::string& bottom) {
    std::istringstream tops(top);
    std::istringstream middles(middle);
    std::istringstream bottoms(bottom);
    Finals finals;
    for (std::string t, m, b; tops >> t && middles >> m && bottoms >> b;) {
        // A scatter hidden above every reel shows up any count that looks beyond the window.
        finals.addReel({&symbols.symbolMap("scatter"),
                        {&symbols.symbolMap(t), &symbols.symbolMap(m), &symbols.symbolMap(b)}});
    }
    return finals;
}

/// A window in which only line 1 is of interest.
inline Finals windowOf(const SymbolSet& symbols, const std::string& middle) {
    return windowOf(symbols, "ten ten ten ten ten", middle, "ten ten ten ten ten");
}

/// The entries in order, each as "line:id=win", with "<" after the line when it pays from the right.
inline std::string winsOf(const GameResult& result) {
    std::ostringstream text;
    for (const WinEntry& entry : result.entries) {
        text << (text.tellp() > 0 ? " " : "") << entry.winline << (entry.right ? "<" : "") << ':'
             << entry.situation.text() << '=' << entry.win;
    }
    return text.str();
}

/// The animated cells row by row: "." for none, "F" for a framed one, else its multiplier digit.
inline std::string animatedCellsOf(const GameResult& result) {
    std::string text;
    for (int row = 1; row <= VISIBLE_ROWS; ++row) {
        text += row > 1 ? "/" : "";
        for (int reel = 1; reel <= result.finals.numberOfReels(); ++reel) {
            const std::optional<AniCell>& cell = result.aniMatrix.value().at({reel, row});
            text += !cell ? "." : cell->frame ? "F" : std::to_string(cell->multi);
        }
    }
    return text;
}

}  // namespace quenzy::test
