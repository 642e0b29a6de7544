#include "Rules/GameResult.hpp"

namespace quenzy {

Credits GameResult::totalWin() const {
    Credits total = 0;
    for (const WinEntry& entry : entries) {
        total += entry.win;
    }
    return total;
}

}  // namespace quenzy
