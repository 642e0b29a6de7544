/*
 * Searches a reel's visible cells through their pointers, which must all be set; the hidden symbol
 * is ignored.
 */
#include "Rules/Finals.hpp"

#include <algorithm>

namespace quenzy {

bool ReelColumn::shows(bool SymbolEntry::*flag) const {
    return std::ranges::any_of(visible, flag);
}

bool ReelColumn::showsSymbol(int num) const {
    return std::ranges::find(visible, num, &SymbolEntry::num) != visible.end();
}

}  // namespace quenzy
