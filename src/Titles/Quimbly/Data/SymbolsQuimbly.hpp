#pragma once

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Quimbly's symbols, pictures and sounds.
struct SymbolsQuimbly final : SymbolSet {
    SymbolsQuimbly();
};

}  // namespace quenzy
