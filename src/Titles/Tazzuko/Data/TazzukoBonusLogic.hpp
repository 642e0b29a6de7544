#pragma once

#include "Rules/BonusLogic.hpp"

namespace quenzy {

/// The feature games that Tazzuko's mouse uncovers. They are drawn before the first pick.
class TazzukoBonusLogic final : public BonusLogic {
public:
    [[nodiscard]] Awards firstAwards(BonusChoice choice) const override;
};

}  // namespace quenzy
