#pragma once

#include "Titles/Common/BothWaysTitle.hpp"
#include "Titles/Velmorra/VelmorraBonusGame.hpp"

namespace quenzy {

/// The graveyard slot: 25 lines paid both ways, and a win that shows both moon halves is multiplied by
/// the werewolf's howls.
class Velmorra final : public BothWaysTitle {
public:
    /// The show runs in this state.
    static constexpr State VELMORRA = titleState(1);

    explicit Velmorra(TitleSetup setup);

private:
    VelmorraBonusGame* bonusGame() override { return &bonusGame_; }

    VelmorraBonusGame bonusGame_{symbols(), verticalScroll()};
};

}  // namespace quenzy
