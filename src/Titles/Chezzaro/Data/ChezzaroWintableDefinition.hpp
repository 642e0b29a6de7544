/*
 * Declares the paytable type, whose constructor supplies the rows and their style.
 */
#pragma once

#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Chezzaro's paytable.
class ChezzaroWintableDefinition final : public WintableDefinition {
public:
    explicit ChezzaroWintableDefinition(const SymbolSet& symbols);
};

}  // namespace quenzy
