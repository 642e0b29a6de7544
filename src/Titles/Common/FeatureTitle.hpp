#pragma once

#include <memory>

#include "Engine/GameCore/FiveReelTitle.hpp"
#include "Titles/Common/FeatureBanner.hpp"
#include "Titles/Common/FeatureBonusGame.hpp"

namespace quenzy {

/// A title whose bonus game awards feature games. It takes over once the engine has started the bonus game:
/// it fetches the award, opens the banner, starts each feature spin, and hands play back after the total.
///
/// A title supplies its bonus screen and its banner, and replaces with `on` the rows in which it differs.
class FeatureTitle : public FiveReelTitle {
protected:
    /// The small ways in which one title differs from another.
    struct Manner {
        Rect barGround = TitlePages::BAR_GROUND;
        /// How a win sounds that is left on the meter at a retrigger or at the end.
        CashOut leftoverWin = CashOut::Silent;
        /// Whether SPIN lights up as soon as the bonus game is over, rather than when the banner is open.
        bool lightsSpinEarly = true;
    };

    FeatureTitle(TitleSetup setup, const Manner& manner);

    FeatureBonusGame* bonusGame() override = 0;
    /// Its parent is `backgroundDG()`.
    virtual std::unique_ptr<FeatureBanner> makeBanner(const BonusResult& award) = 0;

    FeatureBanner* featureGame() final { return featureGame_.get(); }
    /// Ends a retrigger's bonus game, and adds its award to the banner.
    void addRetriggerAward();

private:
    void addBonusGameTransitions();
    void addFeatureGameTransitions();

    void showWinBonusGame(const BonusResult& award) final;
    void spinReelsFeatureGame(const GameResult& result) final;
    void spinButtonPressedBonusGame() final { bonusGame()->spinPressed(); }
    void checkForAdditionalAnimation() final {}
    void cancelAdditionalAnimation() final {}

    void leaveBonusGame();
    void FeatureGameMessage(const quenzy::FeatureGameMessage& event) final { handle(event); }
    void showFeatureGameWinAnimation() final;
    void showWinFeatureGameClosed() final;

    const Manner manner_;
    /// The latest one. Its multiplier holds for the whole series.
    BonusResult award_;
    std::unique_ptr<FeatureBanner> featureGame_;
};

}  // namespace quenzy
