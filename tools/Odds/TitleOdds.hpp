#pragma once

#include <vector>

#include "Rules/TitleRules.hpp"

namespace quenzy {

/// What a title pays back under one way of choosing in its bonus game.
struct ChoiceOdds {
    BonusChoice choice = BonusChoice::FirstAward;
    double bonusReturn = 0;
    double totalReturn = 0;
};

/// What a title pays back per credit staked with all lines played.
struct TitleOdds {
    double lineReturn = 0;
    double scatterReturn = 0;
    double bonusChance = 0;           ///< That a paid spin shows the trigger of a bonus game.
    std::vector<ChoiceOdds> choices;  ///< One for a title without a choice.
};

/// Works the odds out exactly, by having the title's own evaluation price every case that there is.
TitleOdds computeOdds(const TitleRules& rules);

}  // namespace quenzy
