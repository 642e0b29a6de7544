#pragma once

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Chezzaro's symbols, pictures and sounds.
struct SymbolsChezzaro final : SymbolSet {
    SymbolsChezzaro();
};

}  // namespace quenzy
