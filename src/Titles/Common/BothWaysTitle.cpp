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

/// During the show the meter still holds the win that the drawn multiplier is counting up.
Credits BothWaysTitle::standingWin() {
    if (currentState() == manner_.showing) {
        return featureMultiplier_ * gameUi().comingWinCredits();
    }
    return FiveReelTitle::standingWin();
}

/// The multiplied win is offered as any other win is: the game is not idle until it is collected, so the
/// panel keeps what it lights at every choice, and exit, the bet and the rank badge wait.
void BothWaysTitle::showBonusTotal() {
    gameUi().dimButtons(DIM::SPIN);
    gameUi().setCredits(bonusGame()->getTotalWinBonusGame());
    offerChoices();
}

}  // namespace quenzy
