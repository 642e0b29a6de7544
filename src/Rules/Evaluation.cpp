/*
 * Prices a spin by running a subclass's line rule for each line played and then its scatter rule,
 * both of which append entries to one result. The entries are then sorted and the cells of the
 * biggest are marked. The sort has to come first, because the marking takes the last entry as the
 * biggest.
 */
#include "Rules/Evaluation.hpp"

#include <algorithm>

#include "Rules/SortResults.hpp"

namespace quenzy {
namespace {

/// Several symbols may count as scatters, but the paytable lists them all under this one.
int scatterNumber(const SymbolSet& set) {
    const auto found = std::ranges::find(set.symbols, "scatter", &SymbolEntry::key);
    return found == set.symbols.end() ? 0 : found->num;
}

}  // namespace

Evaluation::Evaluation(const WinlineLayout& layout, const WintableDefinition& wintable,
                       const SymbolSet& symbols)
    : layout_(layout), wintable_(wintable), symbols_(symbols), scatterNum_(scatterNumber(symbols)) {}

GameResult Evaluation::getGameResult(int winlines, Credits linebet, const Finals& finals,
                                     int featureMultiplier) const {
    GameResult result{.finals = finals};
    // Multiplied in once here, so line and scatter wins both carry it. A line bet of 5 at
    // multiplier 3 over 20 lines prices each line on 15 and the scatters on 300.
    const Credits multipliedBet = linebet * featureMultiplier;
    for (int line = 1; line <= winlines; ++line) {
        addLineWins(result, line, multipliedBet);
    }
    addScatterWinAndTrigger(result, multipliedBet * winlines);
    // Without an entry there is no last one to mark, so the matrix stays unset.
    if (!result.entries.empty()) {
        sortResults(result.entries);
        result.aniMatrix = createAniMatrix(result);
    }
    return result;
}

void Evaluation::addScatterEntry(GameResult& result, std::span<const ReelCell> cells,
                                 Credits totalBet) const {
    const PayId id{.count = lastNumber(cells), .symbol = scatterNum_};
    // The cells are stored only together with an entry, so their number matches the count that
    // createAniMatrix walks.
    if (const std::int64_t betMulti = wintable_.betMulti(id); betMulti > 0) {
        result.entries.push_back({.winline = SCATTER_LINE, .win = totalBet * betMulti, .situation = id});
        result.scatterCells.assign(cells.begin(), cells.end());
    }
}

AniMatrix Evaluation::createAniMatrix(const GameResult& result) const {
    const WinEntry& top = result.entries.back();
    AniMatrix matrix{.audio = symbols_.mapDef(top.situation.symbol).audio, .num = top.situation.symbol};
    const PayDirection direction = top.right ? PayDirection::FromRight : PayDirection::FromLeft;
    for (int place = 1; place <= top.situation.count; ++place) {
        const ReelCell cell = top.isScatter()
                                  ? numbered(result.scatterCells, place)
                                  : layout_.getSymbols(top.winline, result.finals, direction).cell(place);
        // Points at the symbol entry that the finals refer to, not into the result, so it stays
        // valid when the result is copied or moved.
        matrix.at(cell) = {&result.finals.at(cell), top.situation.multi, top.isScatter()};
    }
    return matrix;
}

}  // namespace quenzy
