/*
 * Computes exact means over the stops of independent reels. The constructor lists the column at
 * every stop, and like narrows those lists. For a mean, casesOf merges the columns of a reel by
 * trait, and meanOver walks the combinations of the merged cases, weighting each by its chance.
 */
#include "Odds/Outcomes.hpp"

#include <map>

namespace quenzy {
namespace {

/// A column standing for all that are like it, and the chance of stopping on one of them.
struct Case {
    ReelColumn example;
    double chance = 0;
};

using ReelCases = std::vector<Case>;

// Four columns with the traits 0, 1, 0, 0 give two cases, with the chances 0.75 and 0.25.
ReelCases casesOf(const std::vector<ReelColumn>& columns, const Outcomes::Trait& trait) {
    std::map<int, Case> byTrait;
    for (const ReelColumn& column : columns) {
        // An existing case is left as it is, so the first column with a trait stays its example.
        Case& merged = byTrait.try_emplace(trait(column), Case{column}).first->second;
        merged.chance += 1.0 / lastNumber(columns);
    }
    ReelCases cases;
    for (const auto& [key, merged] : byTrait) {
        cases.push_back(merged);
    }
    return cases;
}

double meanOver(std::span<const ReelCases> remainingReels, const Finals& stopped,
                const Outcomes::Quantity& quantity) {
    if (remainingReels.empty()) {
        return quantity(stopped);
    }
    double mean = 0;
    for (const Case& next : remainingReels.front()) {
        // Each case extends its own copy, so the next one starts again from the same stopped
        // reels.
        Finals finals = stopped;
        finals.addReel(next.example);
        mean += next.chance * meanOver(remainingReels.subspan(1), finals, quantity);
    }
    return mean;
}

}  // namespace

Outcomes::Outcomes(const ReelStrips& strips) {
    for (int reel = 1; reel <= strips.numberOfReels(); ++reel) {
        std::vector<ReelColumn>& columns = reels_.emplace_back();
        for (int stop = 1; stop <= strips.length(reel); ++stop) {
            columns.push_back(strips.getStrip(reel, stop));
        }
    }
}

Outcomes Outcomes::like(const Finals& example, const Trait& trait) const {
    Outcomes subset = *this;
    for (int reel = 1; reel <= lastNumber(reels_); ++reel) {
        const int wanted = trait(example.column(reel));
        // Chances are later worked out from the columns that remain, so a mean over the subset is
        // conditional on these traits.
        std::erase_if(numbered(subset.reels_, reel),
                      [&](const ReelColumn& column) { return trait(column) != wanted; });
    }
    return subset;
}

double Outcomes::mean(const Trait& trait, const Quantity& quantity) const {
    std::vector<ReelCases> cases;
    for (const std::vector<ReelColumn>& columns : reels_) {
        cases.push_back(casesOf(columns, trait));
    }
    return meanOver(cases, Finals{}, quantity);
}

double Outcomes::mean(const Quantity& quantity) const {
    // The counter gives every column a number of its own, so no two are merged.
    return mean([next = 0](const ReelColumn&) mutable { return ++next; }, quantity);
}

}  // namespace quenzy
