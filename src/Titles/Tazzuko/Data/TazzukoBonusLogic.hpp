#pragma once

#include "Rules/BonusLogic.hpp"

namespace quenzy {

/// The feature games that Tazzuko's mouse uncovers. They are drawn before the first pick.
class TazzukoBonusLogic final : public BonusLogic {
public:
    [[nodiscard]] Awards firstAwards(BonusChoice choice) const override;

private:
    /// Each award is hidden under three cells; the first to come up a third time is won.
    [[nodiscard]] BonusResult drawAward(const Awards& awards, Dice& dice) const override;
};

}  // namespace quenzy
