#pragma once

#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Bravlet's paytable.
class BravletWintableDefinition final : public WintableDefinition {
public:
    explicit BravletWintableDefinition(const SymbolSet& symbols);
};

}  // namespace quenzy
