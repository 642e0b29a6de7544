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

/// Finds the run of a line. A scatter never carries a run, unless it is a wild.
inline LineRun findRun(const LineSymbols& line) {
    LineRun run;
    for (const SymbolEntry* symbol : line) {
        if (symbol == nullptr) {
            break;
        }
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
