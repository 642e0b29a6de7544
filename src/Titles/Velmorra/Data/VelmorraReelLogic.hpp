#pragma once

#include "Rules/ReelLogic.hpp"

namespace quenzy {

/// Velmorra's reel strips.
class VelmorraReelLogic final : public ReelLogic {
public:
    explicit VelmorraReelLogic(const SymbolSet& symbols);
};

}  // namespace quenzy
