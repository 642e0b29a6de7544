#pragma once

#include "Rules/ReelLogic.hpp"

namespace quenzy {

/// Quimbly's reel strips.
class QuimblyReelLogic final : public ReelLogic {
public:
    explicit QuimblyReelLogic(const SymbolSet& symbols);
};

}  // namespace quenzy
