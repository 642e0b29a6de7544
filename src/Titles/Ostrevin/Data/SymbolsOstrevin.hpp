#pragma once

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Ostrevin's symbols, pictures and sounds.
struct SymbolsOstrevin final : SymbolSet {
    SymbolsOstrevin();
};

}  // namespace quenzy
