#include "Odds/TitleOdds.hpp"

#include <algorithm>
#include <stdexcept>

#include "Odds/Outcomes.hpp"
#include "Rules/Expansion.hpp"

namespace quenzy {
namespace {

/// All that the scatter pay and the bonus trigger depend on.
int scatterTrait(const ReelColumn& column) {
    const auto scatters = static_cast<int>(std::ranges::count_if(column.visible, &SymbolEntry::scatter));
    return 4 * scatters + (column.shows(&SymbolEntry::bonusL) ? 2 : 0) +
           (column.shows(&SymbolEntry::bonusR) ? 1 : 0);
}

/// All that line 1 depends on.
int middleSymbol(const ReelColumn& column) {
    return numbered(column.visible, 2)->num;
}

double scatterWin(const GameResult& result) {
    const auto entry = std::ranges::find_if(result.entries, &WinEntry::isScatter);
    return entry == result.entries.end() ? 0 : static_cast<double>(entry->win.count());
}

/// The means of one spin on one set of strips, in credits per credit staked.
class SpinOdds {
public:
    SpinOdds(const TitleRules& rules, const ReelStrips& strips) : rules_(rules), outcomes_(strips) {}

    /// Each row of a reel shows a symbol equally often, so every line has the mean of the first.
    [[nodiscard]] double lineReturn() const {
        return perStake(lines() * outcomes_.mean(middleSymbol, [this](const Finals& finals) {
            const GameResult result = rules_.evaluationLogic->getGameResult(1, Credits{1}, finals);
            return static_cast<double>(result.totalWin().count()) - scatterWin(result);
        }));
    }

    [[nodiscard]] double scatterReturn() const {
        return perStake(
            outcomes_.mean(scatterTrait, [this](const Finals& finals) { return scatterWin(price(finals)); }));
    }

    [[nodiscard]] double triggerChance() const {
        return outcomes_.mean(scatterTrait,
                              [this](const Finals& finals) { return price(finals).bonusTrigger ? 1 : 0; });
    }

    /// The part of the return that is won on spins with a trigger.
    [[nodiscard]] double returnOnTriggers() const {
        const auto win = [this](const Finals& finals) {
            return static_cast<double>(price(finals).totalWin().count());
        };
        return perStake(outcomes_.mean(scatterTrait, [&](const Finals& finals) {
            return price(finals).bonusTrigger ? outcomes_.like(finals, scatterTrait).mean(win) : 0;
        }));
    }

    [[nodiscard]] double expansionReturn(int symbol) const {
        const auto showsIt = [symbol](const ReelColumn& column) {
            return column.showsSymbol(symbol) ? 1 : 0;
        };
        return perStake(lines() * outcomes_.mean(showsIt, [&](const Finals& finals) {
            const auto expansion = findExpansion(finals, symbol, *rules_.wintableDefinition);
            return expansion ? static_cast<double>(expansion->betMulti) : 0;
        }));
    }

private:
    [[nodiscard]] int lines() const { return rules_.betting.winlines; }
    [[nodiscard]] GameResult price(const Finals& finals) const {
        return rules_.evaluationLogic->getGameResult(lines(), Credits{1}, finals);
    }
    [[nodiscard]] double perStake(double credits) const {
        return credits / static_cast<double>(rules_.betting.totalBet({lines(), Credits{1}}).count());
    }

    const TitleRules& rules_;
    Outcomes outcomes_;
};

template <typename Quantity>
double meanOf(const BonusLogic::Awards& awards, Quantity quantity) {
    double sum = 0;
    for (const BonusResult& award : awards) {
        sum += std::invoke(quantity, award);
    }
    return sum / lastNumber(awards);
}

/// Every game brings on so many more on average, which makes the length of a series a geometric sum.
double gamesInSeries(const BonusLogic& bonus, const BonusResult& award, double retriggerChance) {
    const double gamesPerGame =
        retriggerChance * meanOf(bonus.retriggerAwards(award), &BonusResult::featureGamesWon);
    if (gamesPerGame >= 1) {
        throw std::domain_error("the feature games retrigger without end");
    }
    return award.featureGamesWon / (1 - gamesPerGame);
}

/// The mean win of a series of feature games, retriggers included.
double featureSeriesWin(const TitleRules& rules, BonusChoice choice) {
    const SpinOdds spin(rules, rules.reelLogic->featureReels());
    const double plainReturn = spin.lineReturn() + spin.scatterReturn();
    const double retriggerChance = spin.triggerChance();
    return meanOf(rules.bonusLogic->firstAwards(choice), [&](const BonusResult& award) {
        const double expansions = award.featureSymbol ? spin.expansionReturn(*award.featureSymbol) : 0;
        return gamesInSeries(*rules.bonusLogic, award, retriggerChance) *
               (plainReturn * award.featureMultiplier + expansions);
    });
}

double bonusReturn(const TitleRules& rules, const SpinOdds& paidSpin, BonusChoice choice) {
    if (!rules.bonusLogic) {
        return 0;
    }
    if (rules.reelLogic->hasFeatureReels()) {
        return paidSpin.triggerChance() * featureSeriesWin(rules, choice);
    }
    // Without feature games the bonus multiplies the win of the spin, which is counted once already.
    const double multiplier = meanOf(rules.bonusLogic->firstAwards(choice), &BonusResult::featureMultiplier);
    return paidSpin.returnOnTriggers() * (multiplier - 1);
}

}  // namespace

TitleOdds computeOdds(const TitleRules& rules) {
    const SpinOdds paidSpin(rules, rules.reelLogic->regularReels());
    TitleOdds odds{.lineReturn = paidSpin.lineReturn(),
                   .scatterReturn = paidSpin.scatterReturn(),
                   .bonusChance = rules.bonusLogic ? paidSpin.triggerChance() : 0};
    for (const BonusChoice choice :
         rules.bonusLogic ? rules.bonusLogic->choices() : std::vector{BonusChoice::FirstAward}) {
        const double bonus = bonusReturn(rules, paidSpin, choice);
        odds.choices.push_back({choice, bonus, odds.lineReturn + odds.scatterReturn + bonus});
    }
    return odds;
}

}  // namespace quenzy
