#pragma once

#include "Rules/BonusLogic.hpp"

namespace quenzy {

/// The feature games in Sablinor's chests. Which chest the player picks has no bearing on them.
class SablinorBonusLogic final : public BonusLogic {
public:
    [[nodiscard]] Awards firstAwards(BonusChoice choice) const override;
};

}  // namespace quenzy
