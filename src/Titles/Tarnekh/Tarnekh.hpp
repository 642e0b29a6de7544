#pragma once

#include "Titles/Common/FeatureTitle.hpp"
#include "Titles/Tarnekh/TarnekhBonusGameSelection.hpp"

namespace quenzy {

/// The temple slot, whose bonus game lets the player choose between more games and a higher multiplier.
class Tarnekh final : public FeatureTitle {
public:
    explicit Tarnekh(TitleSetup setup);

private:
    FeatureBonusGame* bonusGame() override { return &bonusGame_; }
    std::unique_ptr<FeatureBanner> makeBanner(const BonusResult& award) override;
    void lightFire(std::string_view sheet, std::string sequence, Vec2 centre) const;

    TarnekhBonusGameSelection bonusGame_{symbols(), verticalScroll()};
};

}  // namespace quenzy
