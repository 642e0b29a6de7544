#pragma once

#include "Titles/Common/BothWaysTitle.hpp"
#include "Titles/Quimbly/QuimblyBonusGame.hpp"

namespace quenzy {

/// The pack-ice slot, Velmorra's twin: a win that shows both seals is multiplied by their kisses.
class Quimbly final : public BothWaysTitle {
public:
    /// The show runs in this state.
    static constexpr State SEAL_KISS = titleState(1);

    explicit Quimbly(TitleSetup setup);

private:
    QuimblyBonusGame* bonusGame() override { return &bonusGame_; }

    QuimblyBonusGame bonusGame_{symbols(), verticalScroll()};
};

}  // namespace quenzy
