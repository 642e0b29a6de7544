#pragma once

#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Bravlet's paytable. Unlike in the other titles, a row's position is the bottom-right corner of its value.
class BravletWintableDefinition final : public WintableDefinition {
public:
    explicit BravletWintableDefinition(const SymbolSet& symbols);
};

}  // namespace quenzy
