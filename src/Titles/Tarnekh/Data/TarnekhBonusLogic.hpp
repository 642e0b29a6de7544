#pragma once

#include "Rules/BonusLogic.hpp"

namespace quenzy {

/// Tarnekh's two offers, more games or a higher multiplier. A retrigger repeats the first award.
class TarnekhBonusLogic final : public BonusLogic {
public:
    [[nodiscard]] std::vector<BonusChoice> choices() const override;
    [[nodiscard]] Awards firstAwards(BonusChoice choice) const override;
    [[nodiscard]] Awards retriggerAwards(const BonusResult& initFeatureGame) const override;
};

}  // namespace quenzy
