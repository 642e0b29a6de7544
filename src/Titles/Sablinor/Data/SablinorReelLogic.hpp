#pragma once

#include "Rules/ReelLogic.hpp"

namespace quenzy {

/// Sablinor's reel strips.
class SablinorReelLogic final : public ReelLogic {
public:
    explicit SablinorReelLogic(const SymbolSet& symbols);
};

}  // namespace quenzy
