#pragma once

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Tarnekh's symbols, pictures and sounds.
struct SymbolsTarnekh final : SymbolSet {
    SymbolsTarnekh();
};

}  // namespace quenzy
