#pragma once

#include <functional>
#include <vector>

#include "Rules/ReelStrips.hpp"

namespace quenzy {

/// A set of the ways in which the reels can stop, each reel independently of the others.
///
/// There are up to 250 million ways, but any one question depends on little of what a reel shows. Stops that
/// agree in that are merged into a case, and the combinations of cases are few enough to price every one.
class Outcomes {
public:
    /// Gives the same number to columns that are alike for the question at hand.
    using Trait = std::function<int(const ReelColumn&)>;
    using Quantity = std::function<double(const Finals&)>;

    /// All the ways in which these strips can stop.
    explicit Outcomes(const ReelStrips& strips);

    /// Those in which each reel has the trait that it has in the example.
    [[nodiscard]] Outcomes like(const Finals& example, const Trait& trait) const;

    /// The exact mean of a quantity that depends on nothing but each reel's trait.
    [[nodiscard]] double mean(const Trait& trait, const Quantity& quantity) const;
    /// The exact mean of any quantity, by visiting every outcome.
    [[nodiscard]] double mean(const Quantity& quantity) const;

private:
    std::vector<std::vector<ReelColumn>> reels_;
};

}  // namespace quenzy
