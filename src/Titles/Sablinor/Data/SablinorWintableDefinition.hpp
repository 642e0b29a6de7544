/*
 * Adds a constructor to the base class; the rows are in the source file.
 */
#pragma once

#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Sablinor's paytable.
class SablinorWintableDefinition final : public WintableDefinition {
public:
    explicit SablinorWintableDefinition(const SymbolSet& symbols);
};

}  // namespace quenzy
