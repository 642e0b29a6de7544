#pragma once

#include "Rules/GameResult.hpp"
#include "Rules/SymbolSet.hpp"
#include "Rules/WinlineLayout.hpp"
#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Prices a spin. What is common to all titles is here; how lines and scatters pay is left to a subclass.
class Evaluation {
public:
    virtual ~Evaluation() = default;

    /// Plays lines 1 to `winlines`. Throws std::out_of_range when the layout has fewer.
    [[nodiscard]] GameResult getGameResult(int winlines, Credits linebet, const Finals& finals,
                                           int featureMultiplier = 1) const;

protected:
    /// The three must outlive the evaluation.
    Evaluation(const WinlineLayout& layout, const WintableDefinition& wintable, const SymbolSet& symbols);

    [[nodiscard]] const WinlineLayout& layout() const { return layout_; }
    [[nodiscard]] const WintableDefinition& wintable() const { return wintable_; }

    /// Appends the entry for the scatters in these cells, unless the paytable has no pay for so many.
    void addScatterEntry(GameResult& result, std::span<const ReelCell> cells, Credits totalBet) const;
    /// Marks the cells of the last entry, which after the sort is the biggest.
    [[nodiscard]] virtual AniMatrix createAniMatrix(const GameResult& result) const;

private:
    /// The bets that these two are given include the feature multiplier.
    virtual void addLineWins(GameResult& result, int line, Credits linebet) const = 0;
    virtual void addScatterWinAndTrigger(GameResult& result, Credits totalBet) const = 0;

    const WinlineLayout& layout_;
    const WintableDefinition& wintable_;
    const SymbolSet& symbols_;
    int scatterNum_;  // 0 in a title without a scatter
};

}  // namespace quenzy
