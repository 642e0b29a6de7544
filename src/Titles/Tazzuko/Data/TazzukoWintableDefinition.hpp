/*
 * Declares a paytable whose whole content is set when it is constructed.
 */
#pragma once

#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Tazzuko's paytable.
class TazzukoWintableDefinition final : public WintableDefinition {
public:
    explicit TazzukoWintableDefinition(const SymbolSet& symbols);
};

}  // namespace quenzy
