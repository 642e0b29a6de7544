#pragma once

#include "Rules/WinlineLayout.hpp"

namespace quenzy {

/// The stretch at the start of a line that consists of one symbol and of wilds standing in for it.
struct LineRun {
    const SymbolEntry* symbol = nullptr;  ///< Null when no symbol that can pay on a line follows the wilds.
    int count = 0;                        ///< Its length, wilds included.
    int numWilds = 0;
    int leadingWilds = 0;
};

/// Whether the first two symbols of a line can belong to one run. A single symbol never pays.
inline bool opensRun(const LineSymbols& line) {
    const SymbolEntry& first = line.at(1);
    const SymbolEntry& second = line.at(2);
    return &first == &second || first.wild || second.wild;
}

/// Finds the run of a line. A scatter never carries a run, unless it is a wild.
inline LineRun findRun(const LineSymbols& line) {
    LineRun run;
    for (int place = 1; place <= line.size(); ++place) {
        const SymbolEntry* symbol = &line.at(place);
        if (symbol->wild) {
            ++run.numWilds;
            run.leadingWilds += run.symbol == nullptr ? 1 : 0;
        } else if (run.symbol == nullptr && !symbol->scatter) {
            run.symbol = symbol;
        } else if (symbol != run.symbol) {
            break;
        }
        ++run.count;
    }
    return run;
}

}  // namespace quenzy
