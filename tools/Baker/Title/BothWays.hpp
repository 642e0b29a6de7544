#pragma once

#include "Baker/Title/RulesPage.hpp"

namespace quenzy::baker {

/// What a both-ways title calls the things that its rules speak of.
struct BothWaysNames {
    std::string topSymbol;  ///< A key, as are the next three.
    std::string leftHalf;
    std::string rightHalf;
    std::string wild;
    std::string scatters;  ///< In the plural.
    std::string halves;    ///< In the plural.
    std::string bonusGame;
};

/// The rule cards of a title whose lines pay from both sides.
std::vector<Rule> bothWaysRules(const BothWaysNames& names);

}  // namespace quenzy::baker
