#pragma once

#include <optional>

#include "Rules/Evaluation.hpp"

namespace quenzy {

/// Pays lines from the leftmost reel and scatters anywhere in the window.
/// The wild and the scatter are the symbols that carry those flags; a title has at most one of each.
class EvaluationLogic final : public Evaluation {
public:
    struct Settings {
        std::optional<int> numScatter;     ///< The fewest paying scatters that set the bonus trigger.
        std::optional<int> numScatterWin;  ///< The fewest scatters that pay.
        int multiplierWild = 1;            ///< The digit in the id of a run that holds a wild.
    };

    EvaluationLogic(const WinlineLayout& layout, const WintableDefinition& wintable, const SymbolSet& symbols,
                    Settings settings);

private:
    void addLineWins(GameResult& result, int line, Credits linebet) const override;
    void addScatterWinAndTrigger(GameResult& result, Credits totalBet) const override;

    /// What a line pays for: its run, or the wilds that it begins with when they are worth as much.
    [[nodiscard]] PayId bestId(const LineSymbols& symbols) const;

    Settings settings_;
};

}  // namespace quenzy
