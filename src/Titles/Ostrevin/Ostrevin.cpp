#include "Titles/Ostrevin/Ostrevin.hpp"

#include "Engine/GameCore/FeatureGameMessage.hpp"
#include "Engine/Reels/ReelsMessage.hpp"

namespace quenzy {
namespace {

using enum State;
using Bonus = BonusGameMessage::Id;
using Banner = FeatureGameMessage::Id;

constexpr auto spinComplete = ReelsMessage::Id::spinComplete;

}  // namespace

Ostrevin::Ostrevin(TitleSetup setup) : FeatureTitle(std::move(setup), {}) {
    addBonusGameTransitions();
    addExpansionTransitions();
}

std::unique_ptr<FeatureBanner> Ostrevin::makeBanner(const BonusResult& award) {
    return std::make_unique<OstrevinFeatureGame>(award.featureGamesWon, backgroundDG(), symbols(),
                                                 award.featureSymbol.value());
}

/// The cylinder asks for nothing: the award is fetched as soon as the screen is up. A retrigger keeps the
/// banner as it is and goes straight on.
void Ostrevin::addBonusGameTransitions() {
    on(SHOW_BONUS, Bonus::bonusGameOpened, SND_SERVER_BG, [this] {
        gameUi().dimButtons(DIM::ALL);
        const bool isRetrigger = checkForBonusGame() && featureGame() != nullptr;
        serverConnector().sndBounusGame(isRetrigger ? BonusChoice::Retrigger : BonusChoice::FirstAward);
    });
    on(SHOW_WIN_BG, Bonus::retriggerFeatureGame, FEATURE_GAME_READY, [this] { addRetriggerAward(); });
}

void Ostrevin::addExpansionTransitions() {
    on(SPIN_REELS_FG, when(spinComplete, hasNoWin()), WAIT_SPECIAL_GAME_FG, [this] {
        gameUi().clearWinlines();
        extendFeatureGameSymbols();
    });
    // A cut-short presentation stays noted only until it has been dealt with, or a later win that
    // nobody skipped would be taken without the offer to gamble it.
    on(WAIT_SPECIAL_GAME_FG, Banner::specialGameOver, STAYS, [this] {
        winSkipFlag_ = false;
        FeatureTitle::showChoicesFG();
    });
    on(WAIT_SPECIAL_GAME_FG, Banner::specialGameOverNoWin, STAYS, [this] { endExpansionWithoutWin(); });
}

Credits Ostrevin::standingWin() {
    if (currentState() == WAIT_SPECIAL_GAME_FG) {
        return gameUi().comingWinCredits() + banner().unpaidExpansion();
    }
    return FeatureTitle::standingWin();
}

void Ostrevin::showChoicesFG() {
    enter(WAIT_SPECIAL_GAME_FG);
    extendFeatureGameSymbols();
}

void Ostrevin::gotoWinFeatureGame() {
    enter(WAIT_SPECIAL_GAME_FG);
    winSkipFlag_ = true;
    animator().hideWinline();
    animator().deleteWinlines();
    extendFeatureGameSymbols();
}

void Ostrevin::extendFeatureGameSymbols() {
    banner().extendSymbols(
        {.result = gameResult(), .reels = reels(), .animator = animator(), .gameUi = gameUi()}, wintable());
}

void Ostrevin::endExpansionWithoutWin() {
    if (win() == Credits::zero()) {
        enter(FEATURE_GAME_READY);
        gameUi().triggerAutoPlay();
    } else if (winSkipFlag_) {
        winSkipFlag_ = false;
        FeatureTitle::gotoWinFeatureGame();
    } else {
        FeatureTitle::showChoicesFG();
    }
}

}  // namespace quenzy
