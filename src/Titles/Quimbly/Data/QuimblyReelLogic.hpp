/*
 * Passes the strips from twinStrips() to the shared reel logic and adds nothing else.
 */
#pragma once

#include "Rules/ReelLogic.hpp"
#include "Titles/Data/Twins.hpp"

namespace quenzy {

/// Quimbly's reel strips.
class QuimblyReelLogic final : public ReelLogic {
public:
    explicit QuimblyReelLogic(const SymbolSet& symbols) : ReelLogic(symbols, twinStrips()) {}
};

}  // namespace quenzy
