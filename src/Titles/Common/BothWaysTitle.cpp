#include "Titles/Common/BothWaysTitle.hpp"

namespace quenzy {

BothWaysTitle::BothWaysTitle(TitleSetup setup, const Manner& manner)
    : FiveReelTitle(std::move(setup)), manner_(manner) {}

void BothWaysTitle::showWinBonusGame(const BonusResult& award) {
    enter(manner_.showing);
    featureMultiplier_ = award.featureMultiplier;
    bonusGame()->animate(featureMultiplier_, win());
}

/// Only a win that holds one half of the pair, and so triggers nothing, has an animation of its own.
void BothWaysTitle::checkForAdditionalAnimation() {
    const std::optional<AniMatrix>& cells = gameResult().aniMatrix;
    const SpecialAnimation half = cells ? cells->specialAnimation : SpecialAnimation::None;
    if (half != SpecialAnimation::None) {
        bonusGame()->prefetchHalf(half);
        specialAnimationTimer_ =
            scope_.after(manner_.halfDelay, [this, half] { bonusGame()->animateHalf(half); });
    }
}

void BothWaysTitle::cancelAdditionalAnimation() {
    if (specialAnimationTimer_.isActive()) {
        specialAnimationTimer_.cancel();
    } else {
        bonusGame()->cancel();
    }
}

void BothWaysTitle::showBonusTotal() {
    gameUi().dimButtons(DIM::NOTHING);
    gameUi().setCredits(bonusGame()->getTotalWinBonusGame());
    offerChoices();
}

}  // namespace quenzy
