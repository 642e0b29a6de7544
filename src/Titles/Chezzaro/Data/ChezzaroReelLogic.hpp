#pragma once

#include "Rules/ReelLogic.hpp"

namespace quenzy {

/// Chezzaro's reel strips.
class ChezzaroReelLogic final : public ReelLogic {
public:
    explicit ChezzaroReelLogic(const SymbolSet& symbols);
};

}  // namespace quenzy
