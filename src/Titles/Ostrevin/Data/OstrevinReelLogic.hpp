#pragma once

#include "Rules/ReelLogic.hpp"

namespace quenzy {

/// Ostrevin's reel strips.
class OstrevinReelLogic final : public ReelLogic {
public:
    explicit OstrevinReelLogic(const SymbolSet& symbols);
};

}  // namespace quenzy
