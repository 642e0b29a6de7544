#pragma once

#include "Rules/Evaluation.hpp"

namespace quenzy {

/// Pays lines from both ends and scatters on neighbouring reels from either end, and triggers the bonus
/// game on a pair of symbols. A wild can open a run only if it carries the scatter flag as well.
class EvaluationLogicLR final : public Evaluation {
public:
    /// `numScatter` is the fewest neighbouring scatters that pay.
    EvaluationLogicLR(const WinlineLayout& layout, const WintableDefinition& wintable,
                      const SymbolSet& symbols, int numScatter);

private:
    void addLineWins(GameResult& result, int line, Credits linebet) const override;
    void addScatterWinAndTrigger(GameResult& result, Credits totalBet) const override;
    [[nodiscard]] AniMatrix createAniMatrix(const GameResult& result) const override;

    /// Appends the win of a line read from one end, and returns how many symbols paid.
    int addPass(GameResult& result, int line, Credits linebet, PayDirection direction) const;

    int numScatter_;
};

}  // namespace quenzy
