/*
 * Expands each strip once into a ready column per stop, so that a spin only looks columns up. Both
 * ways of filling the reels go through the same range-checked lookup and add columns from reel 1
 * rightwards.
 */
#include "Rules/ReelStrips.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace quenzy {
namespace {

std::vector<ReelColumn> columnsOf(const SymbolSet& symbols, const std::vector<int>& strip) {
    const int length = lastNumber(strip);
    // Wraps stops around the loop. On a strip of 30, stop 0 becomes (0 - 1 + 30) % 30 + 1 = 30 and
    // stop 31 becomes 1. An empty strip never gets here, so the modulo has no zero divisor.
    const auto symbolAt = [&](int stop) {
        return &symbols.mapDef(numbered(strip, (stop - 1 + length) % length + 1));
    };
    std::vector<ReelColumn> columns;
    for (int stop = 1; stop <= length; ++stop) {
        columns.push_back({symbolAt(stop - 2), {symbolAt(stop - 1), symbolAt(stop), symbolAt(stop + 1)}});
    }
    return columns;
}

}  // namespace

ReelStrips::ReelStrips(const SymbolSet& symbols, const StripTable& table) {
    for (const std::vector<int>& strip : table) {
        columns_.push_back(columnsOf(symbols, strip));
    }
}

const ReelColumn& ReelStrips::getStrip(int reel, int stop) const {
    if (stop < 1 || stop > length(reel)) {
        throw std::out_of_range(
            fmt::format("stop {} is off the strip of reel {} (1 to {})", stop, reel, length(reel)));
    }
    return numbered(numbered(columns_, reel), stop);
}

Finals ReelStrips::finalsAt(std::span<const int> stops) const {
    if (lastNumber(stops) != numberOfReels()) {
        throw std::invalid_argument(
            fmt::format("{} stops given for {} reels", stops.size(), numberOfReels()));
    }
    Finals finals;
    for (const int stop : stops) {
        // The reels added so far tell which reel this stop belongs to.
        finals.addReel(getStrip(finals.numberOfReels() + 1, stop));
    }
    return finals;
}

Finals ReelStrips::draw(Dice& dice) const {
    Finals finals;
    for (int reel = 1; reel <= numberOfReels(); ++reel) {
        finals.addReel(getStrip(reel, dice.roll(1, length(reel))));
    }
    return finals;
}

}  // namespace quenzy
