/*
 * Joins the strips from twinStrips() to the caller's symbols and leaves the reel behaviour to
 * ReelLogic.
 */
#pragma once

#include "Rules/ReelLogic.hpp"
#include "Titles/Data/Twins.hpp"

namespace quenzy {

/// Velmorra's reel strips.
class VelmorraReelLogic final : public ReelLogic {
public:
    explicit VelmorraReelLogic(const SymbolSet& symbols) : ReelLogic(symbols, twinStrips()) {}
};

}  // namespace quenzy
