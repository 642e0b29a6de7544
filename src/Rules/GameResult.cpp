/*
 * Sums the wins of all entries, giving zero when there are none.
 */
#include "Rules/GameResult.hpp"

namespace quenzy {

Credits GameResult::totalWin() const {
    Credits total;
    for (const WinEntry& entry : entries) {
        total += entry.win;
    }
    return total;
}

}  // namespace quenzy
