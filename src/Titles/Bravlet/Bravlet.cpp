#include "Titles/Bravlet/Bravlet.hpp"

#include "Engine/GameCore/AnimatorMessage.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"

namespace quenzy {
namespace {

using enum State;
using Ui = GameUiMessage::Id;
using Animation = AnimatorMessage::Id;

/// How long autoplay leaves the lit lines to be looked at.
constexpr Millis AUTOPLAY_PAUSE = 1200ms;

}  // namespace

Bravlet::Bravlet(TitleSetup setup)
    : GenericStateMachine(std::move(setup)),
      gameUi_(gameCoreRes(), verticalScroll(), symbols().geometry, MAX_BET),
      animator_(symbols(), *rules().wintableDefinition, verticalScroll(), options()) {
    addDoubleUpToPage();
    addStakeTransitions();
    addLightTransitions();
    addCollectTransitions();
}

void Bravlet::addStakeTransitions() {
    on(INIT, Ui::bet, STAYS, [this] { setStake(gameUi_.incBet()); });
    on(INIT, Ui::maxBet, STAYS, [this] { setStake(gameUi_.setMaxBet()); });
    on(SPIN_PRESSED, Ui::zeroCredits, PURCHASE, [] { Purchase::getInstance().startPurchase(); });
    on(SPIN_PRESSED, Ui::noCredits, INIT, [this] {
        gameUi_.dimButtons(DIM::NOTHING);
        setStake(gameUi_.adjustBet());
    });
}

/// A line's win is counted when the line is lit, and no symbol moves afterwards.
void Bravlet::addLightTransitions() {
    const auto countLine = [this] {
        gameUi_.addCredits(getNextCredits());
        animator_.hideWinline();
    };
    on(ANIMATE_READY, anyOf(Animation::ready, Animation::winlineHidden), WINLINE_ACTIVE, [this] {
        showWinline();
        wintable().showSingleWinMarker(getCurrentWinSituation());
    });
    on(WINLINE_ACTIVE, Animation::winlineActive, ANIMATE_READY, countLine);
    on(WINLINE_ACTIVE, when(Animation::winlineActive, checkForAnimation()), HIDE_WINLINE, countLine);

    const Condition isOverLimit{"isOverLimit", [this] { return hasDoubleUpLimitExceeded(win()); }};
    const Condition isAutoPlay{"isAutoPlay", [this] { return gameUi_.isAutoPlay(); }};
    on(HIDE_WINLINE, Animation::winlineHidden, SHOW_CHOICES, [this] { gameUi_.showSelector(); });
    on(HIDE_WINLINE, when(Animation::winlineHidden, isOverLimit), INIT, [this] { collectAndRest(); });
    on(HIDE_WINLINE, when(Animation::winlineHidden, isAutoPlay), STAYS,
       [this] { scope_.after(AUTOPLAY_PAUSE, [this] { spinOnByItself(); }); });
}

/// No spin waits for the win to reach the credits: the credit check counts it on its way.
void Bravlet::addCollectTransitions() {
    on(SHOW_CHOICES, Ui::collect, INIT, [this] {
        gameUi_.hideSelector();
        collectAndRest();
    });
    on(SHOW_CHOICES, spinOrTouch(), SPIN_PRESSED, [this] {
        gameUi_.hideSelector();
        collectLines();
        gameUi_.checkCredits();
    });
    on(SHOW_CHOICES, Ui::doubleUp, SHOW_DOUBLE_UP, [this] {
        animator_.deleteWinlines();
        openDoubleUp();
    });
}

/// The line being lit is counted when its light is full, and after the last one the win stands.
Credits Bravlet::standingWin() {
    switch (currentState()) {
        case WINLINE_ACTIVE: return meterAndEntriesFrom(entriesShown() - 1);
        case HIDE_WINLINE: return gameUi_.comingWinCredits();
        default: return GenericStateMachine::standingWin();
    }
}

void Bravlet::collectLines() {
    animator_.deleteWinlines();
    collectWin();
    wintable().clearWin();
}

void Bravlet::collectAndRest() {
    collectLines();
    gameUi_.dimButtons(DIM::NOTHING);
}

void Bravlet::spinOnByItself() {
    collectAndRest();
    enter(SPIN_PRESSED);
    gameUi_.checkCredits();
}

}  // namespace quenzy
