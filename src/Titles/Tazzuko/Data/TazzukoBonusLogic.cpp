#include "Titles/Tazzuko/Data/TazzukoBonusLogic.hpp"

#include <vector>

namespace quenzy {
namespace {

constexpr int MULTIPLIER = 2;
constexpr int CELLS_PER_AWARD = 3;

}  // namespace

BonusLogic::Awards TazzukoBonusLogic::firstAwards(BonusChoice /*choice*/) const {
    return awardsOfGames({10, 15, 20, 25, 30}, MULTIPLIER);
}

BonusResult TazzukoBonusLogic::drawAward(const Awards& awards, Dice& dice) const {
    // A draw looks at any of the cells, so a value already seen may come up again.
    const int cells = CELLS_PER_AWARD * lastNumber(awards);
    std::vector<int> seen(awards.size(), 0);
    for (;;) {
        const int award = (dice.roll(1, cells) - 1) % lastNumber(awards) + 1;
        if (++numbered(seen, award) == CELLS_PER_AWARD) {
            return numbered(awards, award);
        }
    }
}

}  // namespace quenzy
