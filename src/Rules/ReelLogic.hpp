#pragma once

#include <optional>

#include "Rules/ReelStrips.hpp"

namespace quenzy {

/// Holds a title's strips and draws the symbols of every spin from them.
class ReelLogic {
public:
    ReelLogic(const SymbolSet& symbols, const StripTable& regular);
    ReelLogic(const SymbolSet& symbols, const StripTable& regular, const StripTable& feature);
    virtual ~ReelLogic() = default;

    [[nodiscard]] Finals getRegularFinals(Dice& dice) const { return regularReels().draw(dice); }
    [[nodiscard]] Finals getFeatureFinals(Dice& dice) const { return featureReels().draw(dice); }
    /// What the reels show before the first spin: stops 1 to 4 of each regular strip.
    [[nodiscard]] Finals firstScreen() const;

    [[nodiscard]] const ReelStrips& regularReels() const { return regularReels_; }
    [[nodiscard]] bool hasFeatureReels() const { return featureReels_.has_value(); }
    /// Throws std::logic_error in a title without feature games.
    [[nodiscard]] const ReelStrips& featureReels() const;

private:
    ReelStrips regularReels_;
    std::optional<ReelStrips> featureReels_;
};

}  // namespace quenzy
