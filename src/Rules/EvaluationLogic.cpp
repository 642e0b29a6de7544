/*
 * Reads each line from the left and scatters from the whole window, and turns both into entries
 * for the base class to sort. A line gives at most one entry, for the better of its run and its
 * leading wilds.
 */
#include "Rules/EvaluationLogic.hpp"

#include "Rules/CellList.hpp"
#include "Rules/LineRun.hpp"

namespace quenzy {
namespace {

constexpr int SHORTEST_WILD_RUN = 2;

bool reaches(int count, std::optional<int> threshold) {
    // An unset threshold is never reached, so leaving a setting out switches that feature off.
    return count > 0 && threshold && count >= *threshold;
}

}  // namespace

EvaluationLogic::EvaluationLogic(const WinlineLayout& layout, const WintableDefinition& wintable,
                                 const SymbolSet& symbols, Settings settings)
    : Evaluation(layout, wintable, symbols), settings_(settings) {}

void EvaluationLogic::addLineWins(GameResult& result, int line, Credits linebet) const {
    const LineSymbols symbols = layout().getSymbols(line, result.finals);
    if (!opensRun(symbols)) {
        return;
    }
    const PayId id = bestId(symbols);
    if (const Credits win = linebet * wintable().betMulti(id); win > Credits::zero()) {
        result.entries.push_back({.winline = line, .win = win, .situation = id});
    }
}

PayId EvaluationLogic::bestId(const LineSymbols& symbols) const {
    const LineRun run = findRun(symbols);
    PayId runId;
    if (run.symbol != nullptr) {
        runId = {run.count, run.symbol->num, run.numWilds > 0 ? settings_.multiplierWild : 1};
    }
    // A single leading wild does not compete with the run.
    if (run.leadingWilds < SHORTEST_WILD_RUN) {
        return runId;
    }
    // A line filled with a wild that is also the scatter is paid as scatters alone.
    const bool fillsLine = run.symbol == nullptr && run.count == symbols.size();
    if (fillsLine && symbols.at(1).scatter) {
        return {};
    }
    const PayId wildId{.count = run.leadingWilds, .symbol = symbols.at(1).num};
    // A tie goes to the wilds: if both ids pay 20, the wild id is returned, while a run that pays
    // 25 against 20 keeps its own.
    return wintable().betMulti(wildId) < wintable().betMulti(runId) ? runId : wildId;
}

void EvaluationLogic::addScatterWinAndTrigger(GameResult& result, Credits totalBet) const {
    CellList scatters;
    for (int reel = 1; reel <= result.finals.numberOfReels(); ++reel) {
        scatters.addFlagged(result.finals, reel, &SymbolEntry::scatter);
    }
    // The trigger is looked at only once the scatters reach the paying threshold. With thresholds
    // of 2 to pay and 3 to trigger, two scatters can only pay, and three also trigger, even if the
    // paytable has no pay for three.
    if (reaches(scatters.size(), settings_.numScatterWin)) {
        addScatterEntry(result, scatters.cells(), totalBet);
        result.bonusTrigger = reaches(scatters.size(), settings_.numScatter);
    }
}

}  // namespace quenzy
