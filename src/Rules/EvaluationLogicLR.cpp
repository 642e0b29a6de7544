/*
 * Reads every line from both ends and scans the reels inwards from both ends for scatters and
 * bonus halves. The line passes and the scatter scan append entries, while the trigger comes from
 * the halves alone and needs no win. Once the base class has sorted the entries, the matrix of the
 * biggest is adjusted to show the bonus pair or a lone half.
 */
#include "Rules/EvaluationLogicLR.hpp"

#include "Rules/CellList.hpp"
#include "Rules/LineRun.hpp"

namespace quenzy {
namespace {

/// What lies on the reels from one end up to and including the first that shows no scatter.
struct Scan {
    CellList scatters;
    bool bonusL = false;
    bool bonusR = false;
};

Scan scanFrom(const Finals& finals, PayDirection direction) {
    Scan scan;
    for (int place = 1; place <= finals.numberOfReels(); ++place) {
        const int reel = reelAtPlace(place, finals.numberOfReels(), direction);
        // Both halves are noted before the scatter test can stop the scan, so the first reel
        // without a scatter still counts for them. If reel 1 shows no scatter, the scan from the
        // left covers reel 1 alone.
        scan.bonusL |= finals.column(reel).shows(&SymbolEntry::bonusL);
        scan.bonusR |= finals.column(reel).shows(&SymbolEntry::bonusR);
        if (!scan.scatters.addFlagged(finals, reel, &SymbolEntry::scatter)) {
            break;
        }
    }
    return scan;
}

/// The id of a line's run; one that pays nothing when a plain wild comes before the symbol.
PayId runId(const LineSymbols& symbols) {
    const LineRun run = findRun(symbols);
    for (int place = 1; place <= run.leadingWilds; ++place) {
        if (!symbols.at(place).scatter) {
            return {};
        }
    }
    return run.symbol == nullptr ? PayId{} : PayId{.count = run.count, .symbol = run.symbol->num};
}

SpecialAnimation loneHalfIn(const AniMatrix& matrix) {
    bool left = false;
    bool right = false;
    for (const auto& reel : matrix.reels) {
        for (const std::optional<AniCell>& cell : reel) {
            // The test for a filled cell comes first, as most cells may be empty.
            left |= cell && cell->symbol->bonusL;
            right |= cell && cell->symbol->bonusR;
        }
    }
    if (left == right) {
        return SpecialAnimation::None;
    }
    return left ? SpecialAnimation::Left : SpecialAnimation::Right;
}

// Marks the halves in the whole window, whichever win was biggest, and replaces what a cell held,
// including its multiplier and frame.
void markBonusPair(AniMatrix& matrix, const Finals& finals) {
    for (int reel = 1; reel <= finals.numberOfReels(); ++reel) {
        for (int row = 1; row <= VISIBLE_ROWS; ++row) {
            if (const SymbolEntry& symbol = finals.at({reel, row}); symbol.bonusL || symbol.bonusR) {
                matrix.at({reel, row}) = AniCell{.symbol = &symbol};
            }
        }
    }
}

}  // namespace

EvaluationLogicLR::EvaluationLogicLR(const WinlineLayout& layout, const WintableDefinition& wintable,
                                     const SymbolSet& symbols, int numScatter)
    : Evaluation(layout, wintable, symbols), numScatter_(numScatter) {}

void EvaluationLogicLR::addLineWins(GameResult& result, int line, Credits linebet) const {
    using enum PayDirection;
    const LineSymbols fromLeft = layout().getSymbols(line, result.finals, FromLeft);
    const LineSymbols fromRight = layout().getSymbols(line, result.finals, FromRight);
    // The left pass must come first, since its count decides about the right one. On five reels a
    // paid run of 5 ends the line here, while a run of 3, or a 0 for no pay, lets the right end be
    // tried.
    if (opensRun(fromLeft) && addPass(result, line, linebet, FromLeft) == fromLeft.size()) {
        return;  // A run over all reels is the same run from the other end, and pays once.
    }
    if (opensRun(fromRight)) {
        addPass(result, line, linebet, FromRight);
    }
}

int EvaluationLogicLR::addPass(GameResult& result, int line, Credits linebet, PayDirection direction) const {
    const PayId id = runId(layout().getSymbols(line, result.finals, direction));
    const Credits win = linebet * wintable().betMulti(id);
    if (win <= Credits::zero()) {
        return 0;
    }
    result.entries.push_back({line, win, id, direction == PayDirection::FromRight});
    return id.count;
}

void EvaluationLogicLR::addScatterWinAndTrigger(GameResult& result, Credits totalBet) const {
    const Scan left = scanFrom(result.finals, PayDirection::FromLeft);
    const Scan right = scanFrom(result.finals, PayDirection::FromRight);
    // The halves may come from different scans: with no scatter on reels 1 and 5 of five, a left
    // half on reel 1 and a right half on reel 5 still trigger.
    result.bonusTrigger = (left.bonusL || right.bonusL) && (left.bonusR || right.bonusR);

    // The two scans are not added together, as they may cover the same reels. Single scatters on
    // reels 1, 2 and 5 count as two, and a tie goes to the left.
    const CellList& scatters = right.scatters.size() > left.scatters.size() ? right.scatters : left.scatters;
    if (scatters.size() >= numScatter_) {
        addScatterEntry(result, scatters.cells(), totalBet);
    }
}

AniMatrix EvaluationLogicLR::createAniMatrix(const GameResult& result) const {
    // The base matrix comes first, because both branches build on the cells it marked.
    AniMatrix matrix = Evaluation::createAniMatrix(result);
    if (result.bonusTrigger) {
        markBonusPair(matrix, result.finals);
    } else {
        matrix.specialAnimation = loneHalfIn(matrix);
    }
    return matrix;
}

}  // namespace quenzy
