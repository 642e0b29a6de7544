/*
 * Declares a constructor alone; the rows it adds are in the source file.
 */
#pragma once

#include "Rules/WintableDefinition.hpp"

namespace quenzy {

/// Quimbly's paytable.
class QuimblyWintableDefinition final : public WintableDefinition {
public:
    explicit QuimblyWintableDefinition(const SymbolSet& symbols);
};

}  // namespace quenzy
