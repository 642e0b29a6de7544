#pragma once

#include "Rules/BonusLogic.hpp"
#include "Rules/ReelStrips.hpp"
#include "Titles/Data/SymbolSetBuilder.hpp"

// Velmorra and Quimbly are one game under two sets of symbols. This is what they have in common.

namespace quenzy {

inline constexpr int TWIN_TOP_MULTIPLIER = 10;
/// The strip above the reels in which their bonus scenes play.
inline constexpr SymbolSetBuilder::Cell TWIN_BAND{800, 136};

ReelGeometry twinGeometry();
StripTable twinStrips();

/// Draws the multiplier that a twin's bonus game applies to the win of the spin.
class MultiplierBonusLogic : public BonusLogic {
public:
    [[nodiscard]] Awards firstAwards(BonusChoice choice) const override;
};

using VelmorraBonusGameLogic = MultiplierBonusLogic;
using QuimblyBonusGameLogic = MultiplierBonusLogic;

}  // namespace quenzy
