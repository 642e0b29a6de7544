// The transitions that every title starts with. Each row reads: state, event, next state, steps.
// Where two rows fit, the lower one is taken.

#include "Engine/DoubleUp/DoubleUpMessage.hpp"
#include "Engine/GameCore/AnimatorMessage.hpp"
#include "Engine/GameCore/GameUiMessage.hpp"
#include "Engine/GameCore/GenericStateMachine.hpp"
#include "Engine/GameCore/ServerMessage.hpp"
#include "Engine/Reels/ReelsMessage.hpp"
#include "Services/PurchaseOffline/Purchase.hpp"
#include "Services/PurchaseOffline/PurchaseMessage.hpp"

namespace quenzy {
namespace {

using enum State;
using Ui = GameUiMessage::Id;
using Animation = AnimatorMessage::Id;
using Gamble = DoubleUpMessage::Id;

constexpr auto spinComplete = ReelsMessage::Id::spinComplete;
constexpr auto rcvData = ServerMessage::Id::rcvData;

}  // namespace

// The order of these calls is part of the rules, because a lower row wins. The animation rows must
// follow the line rows to take over at the last entry, the bonus rows must follow the choice and
// gamble rows, and the feature gamble rows must come last to replace both. Rows that a title adds
// after construction stand below all of these.
void GenericStateMachine::addTransitions() {
    addBetTransitions();
    addShopTransitions();
    addSpinTransitions();
    addLineTransitions(ANIMATE_READY, WINLINE_ACTIVE);
    addLineTransitions(ANIMATE_READY_FG, WINLINE_ACTIVE_FG);
    addAnimationTransitions();
    addChoiceTransitions();
    addCardTransitions();
    addGambleEndTransitions();
    addBonusTransitions();
    addFeatureSpinTransitions();
    addFeatureAnimationTransitions();
    addFeatureChoiceTransitions();
    addFeatureGambleTransitions();
    // FeatureGameMessage is not among these, so a title whose rows need it has to hear it itself.
    hear<GameUiMessage, AnimatorMessage, DoubleUpMessage, ServerMessage, ReelsMessage, PurchaseMessage>();
}

void GenericStateMachine::addBetTransitions() {
    on(INIT, Ui::bet, TOGGLE_BET_PRESSED, [this] {
        gameUi().dimButtons(DIM::BET);
        gameUi().openBet();
    });
    // While the sliders move, in TOGGLE_BET_PRESSED and TOGGLE_BET_CLOSE, only their own report
    // has a row here; a press has none.
    on(TOGGLE_BET_PRESSED, Ui::betOpen, TOGGLE_BET_OPEN);
    // Only the paytable follows the sliders for now. bet_, with which a spin is requested, changes
    // when betClosed brings the final bet.
    on(TOGGLE_BET_OPEN, Ui::betChanged, STAYS,
       [this](const GameUiMessage& chosen) { wintable().updateBet(chosen.bet); });
    on(TOGGLE_BET_OPEN, Ui::bet, TOGGLE_BET_CLOSE, [this] { gameUi().closeBet(); });
    on(TOGGLE_BET_OPEN, Ui::spin, CLOSE_BET_SPIN, [this] { gameUi().closeBet(); });
    on(TOGGLE_BET_CLOSE, Ui::betClosed, INIT, [this](const GameUiMessage& chosen) {
        gameUi().dimButtons(DIM::NOTHING);
        updateBet(chosen.bet);
    });
    // SPIN with the sliders open closes them first and checks the credits only once the final bet
    // is known, so that the spin is played with it.
    on(CLOSE_BET_SPIN, Ui::betClosed, SPIN_PRESSED, [this](const GameUiMessage& chosen) {
        updateBet(chosen.bet);
        gameUi().checkCredits();
    });
}

void GenericStateMachine::addShopTransitions() {
    on(INIT, Ui::exit, EXIT, [this] { popUpQuitGame(); });
    on(INIT, Ui::credits, PURCHASE, [] { Purchase::getInstance().startPurchase(); });
    // The buttons are released here because the way back, from PURCHASE to INIT, has no steps that
    // would do it.
    on(SPIN_PRESSED, Ui::noCredits, PURCHASE, [this] {
        gameUi().dimButtons(DIM::NOTHING);
        gameUi().hideAutoPlay();
        Purchase::getInstance().startPurchase();
    });
    on(PURCHASE, PurchaseMessage::Id::purchaseClosed, INIT);
}

void GenericStateMachine::addSpinTransitions() {
    on(INIT, spinOrTouch(), SPIN_PRESSED, [this] { prepareSpinReels(); });
    // A spin that first collects a win waits here: the credits are checked only when the win has
    // reached them, so that it can pay for the bet.
    on(SPIN_PRESSED, Ui::winCollected, STAYS, [this] { gameUi().checkCredits(); });
    on(SPIN_PRESSED, Ui::okCredits, SND_SERVER_RS, [this] {
        gameUi().dimButtons(DIM::SPIN);
        serverConnector().sndRegularSpin(bet_);
    });
    on(SND_SERVER_RS, rcvData, SPIN_REELS_RS, [this](const GameResult& result) {
        // Stored first, as the reels below and the conditions on spinComplete read it. The bet is
        // deducted only now that the result has arrived.
        setGameResult(result);
        gameUi().deductCredits();
        wintable().clearWin();
        reels().spinReels(gameResult_.finals);
        meters_.bookSpin(gameUi().totalBet());
        // A title without a bonus game may still receive a trigger, hence the test for null.
        if (gameResult_.bonusTrigger && bonusGame() != nullptr) {
            bonusGame()->prefetch();
        }
    });
    on(SPIN_REELS_RS, spinOrTouch(), STAYS, [this] { reels().quickStop(); });
    // The end of a spin without a win. With a win this row fits too, but the lower one with
    // checkForWin() is taken.
    on(SPIN_REELS_RS, spinComplete, INIT, [this] {
        gameUi().clearWinlines();
        gameUi().dimButtons(DIM::NOTHING);
        gameUi().triggerAutoPlay();
    });
    on(SPIN_REELS_RS, when(spinComplete, checkForWin()), ANIMATE_READY, [this] { startPresentation(); });
}

/// Shows the entries of a result one after another. Regular and feature games differ only in their states.
void GenericStateMachine::addLineTransitions(State ready, State active) {
    // Each entry makes one round: it is shown on `ready`, then winlineActive hides it, and
    // winlineHidden, heard in `ready`, shows the next. Animation::ready starts the first round.
    on(ready, anyOf(Animation::ready, Animation::winlineHidden), active, [this] {
        // Moves the cursor, so it must precede the two steps below, which read the entry now
        // current.
        showWinline();
        gameUi().addCredits(getNextCredits());
        wintable().showSingleWinMarker(getCurrentWinSituation());
    });
    on(active, Animation::winlineActive, ready, [this] {
        gameUi().showWinlineNumber(getNextWinlineNumber());
        animator().hideWinline();
    });
    for (const State state : {ready, active}) {
        // Any tap on the reels shortens the showing of a line, whether or not touch2spin is on.
        // The state stays, so each entry is still added to the meter.
        on(state, anyOf(Ui::spin, Ui::bgSpin), STAYS, [this] { animator().cancelWinlineAnimation(); });
    }
}

void GenericStateMachine::addAnimationTransitions() {
    // Takes the place of the line row at the last entry. With two entries, the first winlineActive
    // leads back to ANIMATE_READY and the second leads here.
    on(WINLINE_ACTIVE, when(Animation::winlineActive, checkForAnimation()), ANIMATE_SYMBOLS, [this] {
        animateSymbols();
        checkForAdditionalAnimation();
    });
    // With touch2spin off, a tap fits only this row: it ends the animation and still leads to the
    // choice. With it on, the tap also fits the row below, which wins and leads to the next spin.
    on(ANIMATE_SYMBOLS, Ui::bgSpin, CANCEL_ANIMATION_NOSPIN, [this] { cancelAnimations(); });
    on(ANIMATE_SYMBOLS, spinOrTouch(), CANCEL_ANIMATION, [this] { cancelAnimations(); });
    for (const State state : {ANIMATE_SYMBOLS, CANCEL_ANIMATION_NOSPIN}) {
        on(state, Animation::animationComplete, HIDE_ANIMATED_WINLINE, [this] { animator().hideWinline(); });
    }
    // The choice is skipped and the win collected at once. The machine then waits in SPIN_PRESSED
    // for winCollected before it checks the credits.
    on(CANCEL_ANIMATION, Animation::animationComplete, SPIN_PRESSED, [this] {
        animator().hideWinline();
        collectAndClear();
    });
    on(HIDE_ANIMATED_WINLINE, Animation::winlineHidden, SHOW_CHOICES, [this] {
        offerChoices();
        gameUi().triggerAutoPlay();
    });
}

void GenericStateMachine::addChoiceTransitions() {
    on(SHOW_CHOICES, Ui::collect, INIT, [this] {
        collectAndPrepareToSpinReels();
        gameUi().dimButtons(DIM::NOTHING);
    });
    // SPIN waits for the win to reach the credits. A touch has it counted while it is still on its way.
    on(SHOW_CHOICES, Ui::spin, SPIN_PRESSED, [this] { collectAndPrepareToSpinReels(); });
    on(SHOW_CHOICES, touchToSpin(), SPIN_PRESSED, [this] {
        collectAndPrepareToSpinReels();
        gameUi().checkCredits();
    });
    on(SHOW_CHOICES, Ui::doubleUp, SHOW_DOUBLE_UP, [this] { openDoubleUp(); });
}

void GenericStateMachine::addCardTransitions() {
    const auto showNextWin = [this] { doubleUp().setNextWin(2 * win()); };
    // SHOW_DOUBLE_UP is entered from regular and feature choices alike, and the rows of this
    // method serve both. Only the ends of the gamble and the taking of a half are replaced for
    // feature games.
    on(SHOW_DOUBLE_UP, Gamble::doubleUpOpened, DOUBLE_UP_OPEN, showNextWin);
    on(DOUBLE_UP_OPEN, anyOf(Gamble::red, Gamble::black), SND_SERVER_DU,
       [this] { ServerConnector::sndDoubleUp(win()); });
    // Stays, because turnCard itself enters WIN_DU or LOOSE_DU.
    on(SND_SERVER_DU, rcvData, STAYS, [this](const DoubleUpResult& card) { turnCard(card); });
    on(WIN_DU, Gamble::cardTurned, DOUBLE_UP_NEWCARD, [this] {
        showGambleWin(2 * win());
        doubleUp().replaceCard();
    });
    on(DOUBLE_UP_NEWCARD, Gamble::newCard, DOUBLE_UP_OPEN);
    on(DOUBLE_UP_OPEN, Gamble::takeHalf, TAKE_HALF, [this] {
        // Must precede takeHalf, as it works out the half from the full win on the meter.
        bookHalfLeft();
        gameUi().takeHalf();
    });
    // The stake is now the half that was left, so the next win is worked out again from the meter.
    on(TAKE_HALF, Ui::takeHalf, DOUBLE_UP_OPEN, showNextWin);
}

void GenericStateMachine::addGambleEndTransitions() {
    on(DOUBLE_UP_OPEN, Gamble::takeAll, DOUBLE_UP_CLOSE, [this] {
        collectWin();
        doubleUp().close();
    });
    // Ends the gamble when the doubled win is above the limit. A stake of 60,000 becomes 120,000
    // and is collected at once; 50,000 becomes 100,000, which is not above it, and a new card
    // follows.
    on(WIN_DU, when(Gamble::cardTurned, doublesOverLimit()), DOUBLE_UP_CLOSE, [this] {
        // Worked out once, before showGambleWin sends the meter to a new amount.
        const Credits doubled = 2 * win();
        showGambleWin(doubled);
        meters_.bookWin(doubled);
        gameUi().collectWin();
        doubleUp().close();
    });
    on(LOOSE_DU, Gamble::cardTurned, DOUBLE_UP_CLOSE, [this] {
        doubleUp().close();
        // Empties the meter, so that a bonus game following the gamble has no win to collect.
        showGambleWin(Credits::zero());
    });
    on(DOUBLE_UP_CLOSE, Gamble::doubleUpClosed, INIT, [this] { gameUi().dimButtons(DIM::NOTHING); });
}

/// A spin that triggers the bonus game leads there from wherever it would otherwise end.
void GenericStateMachine::addBonusTransitions() {
    // Stands in for the collect, spin and touch rows of SHOW_CHOICES when the spin has triggered
    // the bonus game. Doubling keeps its row, and the bonus game then follows when the gamble
    // closes.
    on(SHOW_CHOICES, when(anyOf(Ui::collect, spinOrTouch()), hasBonus()), SHOW_BONUS, [this] {
        collectAndPrepareToSpinReels();
        startBonusGame();
        gameUi().hideAutoPlay();
    });
    // The player collects or gambles once the in-place bonus game is over, so the choice is prepared.
    on(HIDE_ANIMATED_WINLINE, when(Animation::winlineHidden, hasInPlaceBonus()), SHOW_BONUS, [this] {
        gameUi().setDoubleUpButtonVisibility(!hasDoubleUpLimitExceeded(win()));
        startBonusGame();
        gameUi().hideAutoPlay();
        gameUi().triggerAutoPlay();
    });
    on(CANCEL_ANIMATION, when(Animation::animationComplete, hasBonus()), SHOW_BONUS, [this] {
        animator().hideWinline();
        collectAndClear();
        startBonusGame();
    });
    // An in-place bonus also meets hasBonus(), so this row has to stay below the one above. It
    // leaves the win on the meter, to be collected or gambled after the bonus game.
    on(CANCEL_ANIMATION, when(Animation::animationComplete, hasInPlaceBonus()), SHOW_BONUS, [this] {
        animator().hideWinline();
        startBonusGame();
    });
    // The win has left the meter by now, so the collect moves and books nothing.
    on(DOUBLE_UP_CLOSE, when(Gamble::doubleUpClosed, hasBonus()), SHOW_BONUS, [this] {
        startBonusGame();
        collectWin();
        gameUi().hideAutoPlay();
    });
    on(BONUS_GAME_OPEN, Ui::spin, STAYS, [this] { spinButtonPressedBonusGame(); });
    on(SND_SERVER_BG, rcvData, SHOW_WIN_BG, [this](const BonusResult& award) {
        gameResult_.bonusTrigger = false;  // the award answers it
        showWinBonusGame(award);
    });
}

void GenericStateMachine::addFeatureSpinTransitions() {
    // Called for what it reports, not for an answer. The rows here lead into CHECK_GAMES_FG but
    // not out of it, and none enters SND_SERVER_FG: a title with feature games adds those.
    on(FEATURE_GAME_READY, spinOrTouch(), CHECK_GAMES_FG, [this] { featureGame()->hasRemainingGames(); });
    // Unlike a regular spin, this one deducts no credits and books no bet.
    on(SND_SERVER_FG, rcvData, SPIN_REELS_FG, [this](const GameResult& result) {
        setGameResult(result);
        wintable().clearWin();
        spinReelsFeatureGame(gameResult_);
    });
    on(SPIN_REELS_FG, spinOrTouch(), STAYS, [this] { reels().quickStop(); });
    on(SPIN_REELS_FG, spinComplete, FEATURE_GAME_READY, [this] {
        gameUi().clearWinlines();
        gameUi().triggerAutoPlay();
    });
    // Below the plain spinComplete row, so that a winning spin is presented before the next one
    // can start.
    on(SPIN_REELS_FG, when(spinComplete, checkForWin()), ANIMATE_READY_FG, [this] { startPresentation(); });
}

void GenericStateMachine::addFeatureAnimationTransitions() {
    // A feature spin does not call checkForAdditionalAnimation, as a regular one does.
    on(WINLINE_ACTIVE_FG, when(Animation::winlineActive, checkForAnimation()), ANIMATE_SYMBOLS_FG,
       [this] { animateSymbols(); });
    on(ANIMATE_SYMBOLS_FG, Ui::bgSpin, CANCEL_ANIMATION_FG_NOSPIN, [this] { cancelAnimations(); });
    // Below the bgSpin row for the same reason as in regular games: it must win when touch2spin is
    // on.
    on(ANIMATE_SYMBOLS_FG, spinOrTouch(), CANCEL_ANIMATION_FG, [this] { cancelAnimations(); });
    for (const State state : {ANIMATE_SYMBOLS_FG, CANCEL_ANIMATION_FG_NOSPIN}) {
        on(state, Animation::animationComplete, HIDE_ANIMATED_WINLINE_FG,
           [this] { animator().hideWinline(); });
    }
    on(CANCEL_ANIMATION_FG, Animation::animationComplete, STAYS, [this] { gotoWinFeatureGame(); });
    // Stays, because the hook enters the next state itself and a title may put a step in front.
    on(HIDE_ANIMATED_WINLINE_FG, Animation::winlineHidden, STAYS, [this] { showChoicesFG(); });
}

void GenericStateMachine::addFeatureChoiceTransitions() {
    const auto take = [this](CashOut cashOut) {
        // cashOut is captured by value, since the step runs long after `take` has returned.
        return [this, cashOut] {
            meters_.bookWin(takeFeatureWin(cashOut));
            gameUi().dimButtons(DIM::SPIN);
        };
    };
    on(SHOW_CHOICES_FG, anyOf(Ui::collect, Ui::spin), WIN_FEATURE_GAME, take(CashOut::Audible));
    on(SHOW_CHOICES_FG, touchToSpin(), WIN_FEATURE_GAME, take(CashOut::Silent));
    on(SHOW_CHOICES_FG, Ui::doubleUp, SHOW_DOUBLE_UP, [this] { openDoubleUp(); });
    on(WIN_FEATURE_GAME, Ui::takeFeatureWinComplete, CHECK_GAMES_FG, [this] {
        clearFeatureWin();
        featureGame()->hasRemainingGames();
    });
    // A retrigger goes before the remaining games: the bonus game starts again, and the count is
    // not asked for here.
    on(WIN_FEATURE_GAME, when(Ui::takeFeatureWinComplete, hasBonus()), SHOW_BONUS, [this] {
        clearFeatureWin();
        gameUi().hideAutoPlay();
        restartBonusGame();
    });
}

/// Inside a feature game, what the gamble pays goes to the feature game's total.
void GenericStateMachine::addFeatureGambleTransitions() {
    // Adds the feature condition to a trigger. Outside feature games these rows do not fit, and
    // the shared ones above apply.
    const auto inFeature = [this](auto trigger) { return when(std::move(trigger), isInFeature()); };
    on(DOUBLE_UP_OPEN, inFeature(Gamble::takeHalf), TAKE_HALF, [this] {
        bookHalfLeft();
        // Without an amount from the panel, zero is handed over. The state is left by the shared
        // TAKE_HALF row, which sets the next win.
        featureGame()->takeFeatureWin(
            gameUi().takeHalfFg(soundOf(CashOut::Audible)).value_or(Credits::zero()));
    });
    on(DOUBLE_UP_OPEN, inFeature(Gamble::takeAll), DOUBLE_UP_CLOSE, [this] {
        meters_.bookWin(takeFeatureWin(CashOut::Audible));
        doubleUp().close();
    });
    // Fits only above the limit. Any other winning card in a feature game takes the shared WIN_DU
    // row and goes on to a new card.
    on(WIN_DU, inFeature(when(Gamble::cardTurned, doublesOverLimit())), DOUBLE_UP_CLOSE, [this] {
        const Credits doubled = 2 * win();
        showGambleWin(doubled);
        gameUi().takeWinFeatureGame(soundOf(CashOut::Silent));
        featureGame()->takeFeatureWin(doubled);
        doubleUp().close();
    });
    // Leads back to the feature games, where the shared row would end in INIT.
    on(DOUBLE_UP_CLOSE, inFeature(Gamble::doubleUpClosed), CHECK_GAMES_FG,
       [this] { featureGame()->hasRemainingGames(); });
    // Last of the four rows for this event, so that a bonus triggered within the feature games is
    // a retrigger and not a first start.
    on(DOUBLE_UP_CLOSE, inFeature(when(Gamble::doubleUpClosed, hasBonus())), SHOW_BONUS,
       [this] { restartBonusGame(); });
}

}  // namespace quenzy
