#pragma once

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Tazzuko's symbols, pictures and sounds.
struct SymbolsTazzuko final : SymbolSet {
    SymbolsTazzuko();
};

}  // namespace quenzy
