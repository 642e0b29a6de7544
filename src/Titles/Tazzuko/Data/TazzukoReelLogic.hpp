#pragma once

#include "Rules/ReelLogic.hpp"

namespace quenzy {

/// Tazzuko's reel strips.
class TazzukoReelLogic final : public ReelLogic {
public:
    explicit TazzukoReelLogic(const SymbolSet& symbols);
};

}  // namespace quenzy
