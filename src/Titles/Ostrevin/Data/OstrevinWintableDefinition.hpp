/*
 * Declares a paytable that its constructor fills completely from the given symbol set.
 */
#pragma once

#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Ostrevin's paytable.
class OstrevinWintableDefinition final : public WintableDefinition {
public:
    explicit OstrevinWintableDefinition(const SymbolSet& symbols);
};

}  // namespace quenzy
