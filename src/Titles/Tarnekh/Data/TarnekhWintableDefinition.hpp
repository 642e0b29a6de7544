/*
 * Adds only a constructor to WintableDefinition; the rows are set there.
 */
#pragma once

#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Tarnekh's paytable.
class TarnekhWintableDefinition final : public WintableDefinition {
public:
    explicit TarnekhWintableDefinition(const SymbolSet& symbols);
};

}  // namespace quenzy
