#pragma once

#include "Rules/BonusLogic.hpp"

namespace quenzy {

/// Ostrevin's ten feature games and the symbol that expands in them, which a retrigger keeps.
class OstrevinBonusLogic final : public BonusLogic {
public:
    [[nodiscard]] Awards firstAwards(BonusChoice choice) const override;
    [[nodiscard]] Awards retriggerAwards(const BonusResult& initFeatureGame) const override;
};

}  // namespace quenzy
