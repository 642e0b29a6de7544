#pragma once

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Sablinor's symbols, pictures and sounds.
struct SymbolsSablinor final : SymbolSet {
    SymbolsSablinor();
};

}  // namespace quenzy
