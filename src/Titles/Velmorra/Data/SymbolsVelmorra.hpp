#pragma once

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Velmorra's symbols, pictures and sounds.
struct SymbolsVelmorra final : SymbolSet {
    SymbolsVelmorra();
};

}  // namespace quenzy
