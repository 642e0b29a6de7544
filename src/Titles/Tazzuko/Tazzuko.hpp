#pragma once

#include "Titles/Common/FeatureTitle.hpp"
#include "Titles/Tazzuko/TazzukoBonusGame.hpp"

namespace quenzy {

/// The desert fiesta slot, whose bonus game is a mouse that runs for the cheese and uncovers the award.
class Tazzuko final : public FeatureTitle {
public:
    explicit Tazzuko(TitleSetup setup);

private:
    FeatureBonusGame* bonusGame() override { return &bonusGame_; }
    std::unique_ptr<FeatureBanner> makeBanner(const BonusResult& award) override;

    TazzukoBonusGame bonusGame_{symbols(), verticalScroll()};
};

}  // namespace quenzy
