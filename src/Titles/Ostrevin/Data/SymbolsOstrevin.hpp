#pragma once

#include "Rules/SymbolSet.hpp"

namespace quenzy {

/// Ostrevin's symbols, pictures and sounds.
struct SymbolsOstrevin final : SymbolSet {
    SymbolsOstrevin();

    /// A symbol in grey, as it stands beside an expansion.
    static const std::string& greyPicture(const SymbolSet& set, const SymbolEntry& symbol);
    /// A symbol as the feature banner shows it. The scatter has no such picture.
    static const std::string& largePicture(const SymbolSet& set, const SymbolEntry& symbol);
};

}  // namespace quenzy
