/*
 * Works out what the stored balance may be after a stretch of play. While the stretch is exact,
 * settle demands one figure; after a gamble, bonus or interruption it accepts a range whose top
 * comes from highestCredit.
 */
#include "Soak/Ledger.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace quenzy::soak {
namespace {

/// Beyond this many doublings the bound says nothing any more.
constexpr int MOST_DOUBLINGS = 40;

}  // namespace

void Ledger::gamble(bool won) {
    isExact_ = false;
    if (won) {
        gamblesWon_ = std::min(gamblesWon_ + 1, MOST_DOUBLINGS);
    }
}

// Multipliers of several bonuses in one stretch compound; one below 1 counts as 1, so the bound
// never shrinks.
void Ledger::bonus(const BonusResult& award) {
    isExact_ = false;
    multiplier_ *= std::max(award.featureMultiplier, 1);
}

// Wins of 50, a multiplier of 3 and two gambles won give 50 * 3 * 4 = 600.
Credits Ledger::highestCredit() const {
    // In floating point, for the bound may pass what a credit count can hold.
    const long double highest = static_cast<long double>(wins_.count()) *
                                static_cast<long double>(multiplier_) * std::ldexp(1.0L, gamblesWon_);
    constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();
    return Credits{highest >= static_cast<long double>(MOST) ? MOST : static_cast<std::int64_t>(highest)};
}

// From 1,000, with bets of 20, wins of 50 and a grant of 100, an exact stretch must store 1,130.
std::optional<std::string> Ledger::settle(Credits stored) {
    const Credits before = balance_ + grants_ - bets_;
    const Credits credited = stored - before;
    std::optional<std::string> problem;
    if (isExact_ && credited != wins_) {
        problem = fmt::format("the balance is {} but the ledger says {} (bets {}, wins {}, grants {})",
                              stored, before + wins_, bets_, wins_, grants_);
    } else if (!isExact_ && (credited < Credits::zero() || credited > highestCredit())) {
        problem =
            fmt::format("the balance is {}, outside the ledger's {} to {} (bets {}, wins {}, grants {})",
                        stored, before, before + highestCredit(), bets_, wins_, grants_);
    }
    *this = Ledger(stored);
    return problem;
}

}  // namespace quenzy::soak
