/*
 * Declares a paytable whose whole content is set up by its constructor from the given symbols.
 */
#pragma once

#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Velmorra's paytable.
class VelmorraWintableDefinition final : public WintableDefinition {
public:
    explicit VelmorraWintableDefinition(const SymbolSet& symbols);
};

}  // namespace quenzy
