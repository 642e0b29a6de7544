#pragma once

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Bravlet's symbols, pictures and sounds.
struct SymbolsBravlet final : SymbolSet {
    SymbolsBravlet();
};

}  // namespace quenzy
