#pragma once

#include <memory>

#include "Rules/Bet.hpp"
#include "Rules/BonusLogic.hpp"
#include "Rules/Evaluation.hpp"
#include "Rules/ReelLogic.hpp"

namespace quenzy {

/// How a title is bet on.
struct Betting {
    int winlines = 25;   ///< The most lines that can be played, and the lines at the start.
    Credits linebet{1};  ///< At the start.
    bool oneStakeForAllLines = false;

    [[nodiscard]] Credits totalBet(Bet bet) const { return oneStakeForAllLines ? bet.linebet : bet.total(); }
};

/// Everything that decides a title's outcomes. Each part refers only to those above it.
struct TitleRules {
    std::unique_ptr<const SymbolSet> symbols;
    std::unique_ptr<const ReelLogic> reelLogic;
    std::unique_ptr<const WintableDefinition> wintableDefinition;
    std::unique_ptr<const WinlineLayout> winlineLayout;
    std::unique_ptr<const Evaluation> evaluationLogic;
    std::unique_ptr<BonusLogic> bonusLogic;  ///< Null in a title without a bonus game.

    Betting betting;
    int numberOfScatter = 0;  ///< The count that the reels anticipate; 0 for none.
    bool paysBothWays = false;
};

}  // namespace quenzy
