#pragma once

#include "Rules/ReelLogic.hpp"

namespace quenzy {

/// Bravlet's reel strips.
class BravletReelLogic final : public ReelLogic {
public:
    explicit BravletReelLogic(const SymbolSet& symbols);
};

}  // namespace quenzy
