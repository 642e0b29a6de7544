#pragma once

#include "Titles/Common/FeatureTitle.hpp"
#include "Titles/Ostrevin/OstrevinBonusGame.hpp"
#include "Titles/Ostrevin/OstrevinFeatureGame.hpp"

namespace quenzy {

/// The inventor's workshop, whose feature games spread one drawn symbol over every reel that shows it.
class Ostrevin final : public FeatureTitle {
public:
    /// While the feature symbol spreads, after a feature spin and before its win may be taken.
    static constexpr State WAIT_SPECIAL_GAME_FG = titleState(1);

    explicit Ostrevin(TitleSetup setup);

    /// Whether the player cut the presentation of the latest feature win short.
    bool winSkipFlag() const { return winSkipFlag_; }

private:
    FeatureBonusGame* bonusGame() override { return &bonusGame_; }
    std::unique_ptr<FeatureBanner> makeBanner(const BonusResult& award) override;
    OstrevinFeatureGame& banner() { return static_cast<OstrevinFeatureGame&>(*featureGame()); }

    void addBonusGameTransitions();
    void addExpansionTransitions();

    Credits standingWin() override;
    void showChoicesFG() override;
    void gotoWinFeatureGame() override;
    void extendFeatureGameSymbols();
    void endExpansionWithoutWin();

    OstrevinBonusGame bonusGame_{symbols(), verticalScroll()};
    bool winSkipFlag_ = false;
};

}  // namespace quenzy
