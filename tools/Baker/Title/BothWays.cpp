/*
 * Builds the rule cards by putting the title's own names into fixed wording, and closes them with
 * the card from doubleUpRule.
 */
#include "Baker/Title/BothWays.hpp"

#include <fmt/core.h>

namespace quenzy::baker {

// The reel numbers, the factors 3 to 10 and the keys "scatter" and "king" are written out here and
// do not come from `names`, so a title that differs in them needs other cards.
std::vector<Rule> bothWaysRules(const BothWaysNames& names) {
    return {
        {"PAYS BOTH WAYS",
         "Equal symbols side by side on an active line win from either end of it. Five in a row pay once.",
         {names.topSymbol}},
        {"WILD",
         "A wild stands in for any symbol but the scatter. It continues a run, but never starts one.",
         {names.wild}},
        {names.bonusGame,
         fmt::format("When a spin wins with both {} in view, on reels 1 and 5, its whole win is multiplied "
                     "by 3 to 10.",
                     names.halves),
         {names.leftHalf, names.rightHalf}},
        {"SCATTER",
         fmt::format("Three or more {} on adjacent reels from either side pay, in any row.", names.scatters),
         {"scatter"}},
        {"YOUR BET",
         "Line wins are multiplied by your bet per line, scatter wins by your total bet.",
         {"king"}},
        doubleUpRule(),
    };
}

}  // namespace quenzy::baker
