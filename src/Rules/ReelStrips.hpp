#pragma once

#include <span>
#include <vector>

#include "Rules/Dice.hpp"
#include "Rules/Finals.hpp"
#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Strips as a title writes them: per reel the symbol numbers, stop 1 first.
using StripTable = std::vector<std::vector<int>>;

/// One closed loop of symbols per reel. A reel at a stop shows that stop in its middle row.
class ReelStrips {
public:
    ReelStrips(const SymbolSet& symbols, const StripTable& table);

    [[nodiscard]] int numberOfReels() const { return lastNumber(columns_); }
    [[nodiscard]] int length(int reel) const { return lastNumber(numbered(columns_, reel)); }

    /// The column around a stop. Throws std::out_of_range for a stop off the strip.
    [[nodiscard]] const ReelColumn& getStrip(int reel, int stop) const;
    /// Takes one stop per reel. Throws std::invalid_argument for more or fewer.
    [[nodiscard]] Finals finalsAt(std::span<const int> stops) const;
    /// Rolls once per reel, from the left, for a stop between 1 and the strip's length.
    [[nodiscard]] Finals draw(Dice& dice) const;

private:
    std::vector<std::vector<ReelColumn>> columns_;  // by reel and stop
};

}  // namespace quenzy
