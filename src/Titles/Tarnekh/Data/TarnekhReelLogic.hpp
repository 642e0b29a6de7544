#pragma once

#include "Rules/ReelLogic.hpp"

namespace quenzy {

/// Tarnekh's reel strips.
class TarnekhReelLogic final : public ReelLogic {
public:
    explicit TarnekhReelLogic(const SymbolSet& symbols);
};

}  // namespace quenzy
