#pragma once

#include <optional>

#include "Titles/Common/FeatureBanner.hpp"
#include "Titles/Ostrevin/SymbolExpansion.hpp"

namespace quenzy {

class WintableDisplay;

/// Ostrevin's banner: a brass plate with the feature symbol between the count and the win. It also
/// spreads the feature symbol over the reels after each feature spin.
class OstrevinFeatureGame final : public FeatureBanner {
public:
    OstrevinFeatureGame(int games, Group& parent, const SymbolSet& symbols, int featureSymbol);

    int featureSymbol() const { return featureSymbol_; }

    /// Answers `specialGameOverNoWin` before it returns when the symbol does not show on enough reels,
    /// and otherwise `specialGameOver` once the lines have paid it onto the win meter.
    void extendSymbols(const ExpansionStage& stage, const WintableDisplay& wintable);
    /// What the expansion under way has still to pay onto the win meter.
    Credits unpaidExpansion() const { return expansion_ ? expansion_->unpaid() : Credits::zero(); }

private:
    const SymbolSet& symbols_;
    const int featureSymbol_;
    TitleFiles files_;
    const SymbolExpansion::Sounds sounds_;
    std::optional<SymbolExpansion> expansion_;
};

}  // namespace quenzy
