/*
 * Supplies the steps and conditions with which a title plays a spin, shows its wins, offers the
 * gamble and settles the result. The transition rows call them; a step asks a part to act, and the
 * part's report selects the next row. The latest result and the count of its entries shown work as
 * one cursor: setGameResult resets it, showWinline advances it, and the conditions read it. A win
 * stays on the panel's meter until it is collected, gambled or given to the feature game, so a
 * step reads win() before it empties the meter.
 */
#include "Engine/GameCore/GenericStateMachine.hpp"

#include <stdexcept>

#include "Engine/GameCore/GameUiMessage.hpp"
#include "Engine/GameCore/TitleFiles.hpp"
#include "Platform/Audio/Audio.hpp"
#include "Platform/Core/Notices.hpp"
#include "Platform/Ui/Dialogs.hpp"
#include "Services/Persistence/GameDB.hpp"
#include "Services/ResourceLoader/ContentEvents.hpp"

namespace quenzy {
namespace {

constexpr int OK_BUTTON = 1;

}  // namespace

void GenericStateMachine::prefetchOpening(const SymbolSet& symbols, const GameCoreFiles& gameCoreRes) {
    const TitleFiles files(symbols);
    for (const SymbolEntry& symbol : symbols.symbols) {
        files.prefetch(symbol.image);
        // A symbol may have no sound, and its empty name must not be looked up as a file.
        if (!symbol.audio.empty()) {
            Audio::getInstance().prefetchSound(files[symbol.audio]);
        }
    }
    files.prefetchSounds({&symbols.extMap, &symbols.gameAudio, &symbols.reelSpinAudio, &symbols.gameGraphics,
                          &symbols.bonusGame, &symbols.featureGame});
    files.prefetch(symbols.extMap);
    files.prefetch(symbols.gameGraphics);
    const auto& panel = gameCoreRes.ui;
    for (const std::string& file :
         {panel.buttonSpin, panel.buttonWin, panel.buttonBet, panel.buttonLinebet, panel.buttonCredit,
          panel.coinmeter, panel.slider, panel.winlinemeter, panel.buttonDoubleUp, panel.buttonCollect,
          panel.maskAutoPlay, panel.buttonGears, panel.rod, panel.buttonMaxBet, panel.autoplayPrompt,
          panel.rankBadge, panel.bar, gameCoreRes.doubleUp.back}) {
        Textures::getInstance().prefetch(file);
    }
}

// Members are built in the order of their declaration, which matters here: symbols() reads rules_,
// and backgroundDG() reads pages_, so both must stand before the parts that use them. The title's
// panel and animator do not exist yet, and gameUi() and animator() are pure virtual, so the body
// must not call them; the rows and listeners only capture `this` and ask later.
GenericStateMachine::GenericStateMachine(TitleSetup setup, const Rect& barGround)
    : options_(setup.options),
      gameCoreRes_(setup.gameCoreRes),
      rules_(std::move(setup.rules)),
      meters_(std::move(setup.activeMachineData.name)),
      pages_(symbols(), barGround),
      reels_(symbols(), *rules_.reelLogic, verticalScroll(), gameCoreRes_, options_,
             {.numberOfScatter = rules_.numberOfScatter, .isRLGame = rules_.paysBothWays}),
      doubleUp_(gameCoreRes_, options_),
      wintable_(backgroundDG(), symbols(), *rules_.wintableDefinition) {
    wintable_.updateBet(bet_);
    wintable_.setInvisible();
    addTransitions();
    listen();
    // Comes before the welcome sound, which it would otherwise silence.
    Audio::getInstance().stopAll();
    if (options_.sound) {
        welcomeSound_.emplace(symbols());
    }
}

void GenericStateMachine::addDoubleUpToPage() {
    verticalScroll().add(doubleUp_.getDG(), Layer::doubleUp);
}

void GenericStateMachine::listen() {
    scope_.listen<SetWintableTextVisible>(
        [this](const SetWintableTextVisible& event) { setWintableTextVisible(event.value); });
    // Read once, at construction, so a later change of this option does not reach a running title.
    // touch2spin, in contrast, is read at each check.
    if (options_.shake2spin) {
        scope_.listen<DeviceShaken>([this] { gameUi().forceSpinButton(); });
    }
}

void GenericStateMachine::setWintableTextVisible(bool visible) {
    pages_.setRulesVisible(visible);
    if (visible) {
        wintable_.setVisible();
    } else {
        wintable_.setInvisible();
    }
}

void GenericStateMachine::popUpQuitGame() {
    const auto answered = [this](std::optional<int> button) {
        // A dialog that ends without a button gives an empty optional, which differs from
        // OK_BUTTON and so resumes the game as Cancel does.
        if (button == OK_BUTTON) {
            dispatch(SetActiveSplashScreen{});
        } else {
            enter(State::INIT);
        }
    };
    Dialogs::getInstance().showAlert({"Quit game", "Return to main menu?", {"OK", "Cancel"}},
                                     scope_.bind(answered));
}

// Hooks.

void GenericStateMachine::showWinBonusGame(const BonusResult& /*award*/) {
    throw std::logic_error("GenericStateMachine:showWinBonusGame()");
}

void GenericStateMachine::spinReelsFeatureGame(const GameResult& /*result*/) {
    throw std::logic_error("GenericStateMachine:spinReelsFeatureGame()");
}

void GenericStateMachine::spinButtonPressedBonusGame() {
    throw std::logic_error("GenericStateMachine:spinButtonPressedBonusGame()");
}

void GenericStateMachine::checkForAdditionalAnimation() {
    throw std::logic_error("GenericStateMachine:checkForAdditionalAnimation()");
}

void GenericStateMachine::cancelAdditionalAnimation() {
    throw std::logic_error("GenericStateMachine:cancelAdditionalAnimation()");
}

void GenericStateMachine::FeatureGameMessage(const quenzy::FeatureGameMessage& /*event*/) {
    throw std::logic_error("GenericStateMachine:FeatureGameMessage(event)");
}

void GenericStateMachine::showWinFeatureGameClosed() {
    throw std::logic_error("GenericStateMachine:showWinFeatureGameClosed");
}

void GenericStateMachine::showFeatureGameWinAnimation() {
    throw std::logic_error("GenericStateMachine:showFeatureGameWinAnimation()");
}

// Events and conditions.

Trigger<GameUiMessage> GenericStateMachine::touchToSpin() const {
    return when(GameUiMessage::Id::bgSpin, {"touch2spin", [this] { return options_.touch2spin; }});
}

Trigger<GameUiMessage> GenericStateMachine::spinOrTouch() const {
    // The spin button fits at any time, the tap on the reels only while touch2spin is on.
    return anyOf(GameUiMessage::Id::spin, touchToSpin());
}

Condition GenericStateMachine::checkForWin() const {
    return {"checkForWin", [this] { return !gameResult_.entries.empty(); }};
}

Condition GenericStateMachine::hasNoWin() const {
    return {"hasNoWin", [this] { return gameResult_.entries.empty(); }};
}

Condition GenericStateMachine::checkForAnimation() const {
    // With three entries this first holds after the third showWinline. It would also hold for an
    // empty result, 0 being equal to 0, so the rows ask it only in the states that follow a shown
    // entry.
    return {"checkForAnimation", [this] { return entriesShown_ == gameResult_.entries.size(); }};
}

Condition GenericStateMachine::hasBonus() {
    return {"checkForBonusGame", [this] { return checkForBonusGame(); }};
}

Condition GenericStateMachine::hasInPlaceBonus() {
    return {"checkBonusGameSpecialGame", [this] { return checkBonusGameSpecialGame(); }};
}

Condition GenericStateMachine::isInFeature() {
    return {"inFeatureGame", [this] { return featureGame() != nullptr; }};
}

Condition GenericStateMachine::doublesOverLimit() {
    return {"doublesOverLimit", [this] { return hasDoubleUpLimitExceeded(2 * win()); }};
}

// The bet, the spin and the presentation of its wins.

void GenericStateMachine::updateBet(Bet bet) {
    bet_ = bet;
    wintable_.updateBet(bet_);
}

void GenericStateMachine::prepareSpinReels() {
    gameUi().clearWinlines();
    wintable_.clearWin();
    // The answer comes as okCredits or noCredits, for which SPIN_PRESSED has the rows.
    gameUi().checkCredits();
}

void GenericStateMachine::setGameResult(GameResult result) {
    gameResult_ = std::move(result);
    // Belongs with the new result: an old count would skip its first entries or make
    // currentEntry() throw.
    entriesShown_ = 0;
}

void GenericStateMachine::startPresentation() {
    gameUi().clearWinlines();
    animator().loadWinlines();
}

void GenericStateMachine::showWinline() {
    // Must come first, since currentEntry() reads the entry at entriesShown_ - 1. The first call
    // goes from 0 to 1 and shows entry 0; a call beyond the last entry throws std::out_of_range.
    ++entriesShown_;
    if (currentEntry().isScatter()) {
        animator().showWinScatter(currentEntry(), gameResult_);
    } else {
        animator().showWinline(currentEntry(), gameResult_);
    }
}

void GenericStateMachine::animateSymbols() {
    gameUi().showWinlineNumber(getNextWinlineNumber());
    animator().animateSymbols(gameResult_);
}

void GenericStateMachine::cancelAnimations() {
    animator().cancelAnimation();
    // Feature spins come through here too, so a title with feature games needs this hook as well.
    cancelAdditionalAnimation();
}

// The choice.

void GenericStateMachine::offerChoices() {
    // The limit itself may still be gambled: a win of 100,000 shows the button, 100,001 does not.
    gameUi().setDoubleUpButtonVisibility(!hasDoubleUpLimitExceeded(win()));
    gameUi().showSelector();
}

/// What one event has the title write is one commit: a spin's bet with its meters, a collect's win with the
/// balance, so that a stop between them cannot leave the statistics a bet off the balance.
void GenericStateMachine::runSteps(const std::function<void()>& steps) {
    GameDB::getInstance().doInTransaction(steps);
}

void GenericStateMachine::collectWin() {
    // Booked before the panel collects, because win() reads the meter that the collect empties.
    meters_.bookWin(win());
    gameUi().collectWin();
}

void GenericStateMachine::collectAndClear() {
    gameUi().clearWinlines();
    collectWin();
    wintable_.clearWin();
}

void GenericStateMachine::collectAndPrepareToSpinReels() {
    gameUi().hideSelector();
    collectAndClear();
}

void GenericStateMachine::collectOnExit() {
    // After a failed event nothing more is written: what the event found stays what was stored.
    const Credits standing = hasFailed() ? Credits::zero() : standingWin();
    if (standing <= Credits::zero()) {
        return;
    }
    // The booking and the win's new place are one commit, so neither is stored without the other.
    GameDB::getInstance().doInTransaction([&] {
        meters_.bookWin(standing);
        if (featureGame() != nullptr) {
            featureGame()->takeFeatureWin(standing);
        } else {
            gameUi().storeWin(standing);
        }
    });
}

// In every state listed, a win is on the meter or still to be added from the entries. From
// ANIMATE_SYMBOLS on, all entries have been shown, so the sum over the rest is empty and the meter
// alone counts. LOOSE_DU falls to the default, since its stake is lost.
Credits GenericStateMachine::standingWin() {
    using enum State;
    switch (currentState()) {
        case ANIMATE_READY:
        case WINLINE_ACTIVE:
        case ANIMATE_SYMBOLS:
        case CANCEL_ANIMATION:
        case CANCEL_ANIMATION_NOSPIN:
        case HIDE_ANIMATED_WINLINE:
        case SHOW_CHOICES:
        case ANIMATE_READY_FG:
        case WINLINE_ACTIVE_FG:
        case ANIMATE_SYMBOLS_FG:
        case CANCEL_ANIMATION_FG:
        case CANCEL_ANIMATION_FG_NOSPIN:
        case HIDE_ANIMATED_WINLINE_FG:
        case SHOW_CHOICES_FG:
        case SHOW_DOUBLE_UP:
        case DOUBLE_UP_OPEN:
        case TAKE_HALF:
        case DOUBLE_UP_NEWCARD: return meterAndEntriesFrom(entriesShown_);
        case WIN_DU: return 2 * win();  // the card is turning, and the doubled win is not on the meter yet
        default: return Credits::zero();
    }
}

Credits GenericStateMachine::meterAndEntriesFrom(std::size_t firstEntry) {
    // For entries of 5, 10 and 20 with two shown, the meter is coming to 15 and the loop adds
    // entry 2, so 35 stands. Taking the meter's coming value keeps an unfinished count from losing
    // credits.
    Credits standing = gameUi().comingWinCredits();
    for (std::size_t entry = firstEntry; entry < gameResult_.entries.size(); ++entry) {
        standing += gameResult_.entries.at(entry).win;
    }
    return standing;
}

// The gamble.

void GenericStateMachine::openDoubleUp() {
    gameUi().hideSelector();
    gameUi().clearWinlines();
    wintable_.clearWin();
    doubleUp_.open();
}

void GenericStateMachine::turnCard(const DoubleUpResult& card) {
    if (card.doubleUpWin > Credits::zero()) {
        // The state changes before the card turns, because the same cardTurned report is answered
        // differently in WIN_DU and LOOSE_DU.
        enter(State::WIN_DU);
        doubleUp_.showWinCard();
    } else {
        enter(State::LOOSE_DU);
        doubleUp_.showLooseCard();
    }
}

void GenericStateMachine::showGambleWin(Credits win) {
    // Expects the amount already doubled. A stake of 50 that wins arrives as 100, and the next win
    // is shown as 200.
    gameUi().setCreditsAnimated(win);
    doubleUp_.setNextWinAnimated(2 * win);
}

/// The statistics count the smaller half, which stays at stake, and not the one that is taken.
void GenericStateMachine::bookHalfLeft() {
    // A half of zero is not booked.
    if (const Credits left = win() / 2; left > Credits::zero()) {
        meters_.bookWin(left);
    }
}

// Bonus and feature games.

void GenericStateMachine::startBonusGame() {
    gameUi().dimButtons(DIM::ALL);
    bonusGame()->start();
}

void GenericStateMachine::restartBonusGame() {
    // Set before the start, so that the game begins as a retrigger. The callers' condition
    // hasBonus() rules out a null bonus game.
    bonusGame()->setRetrigger(true);
    startBonusGame();
}

void GenericStateMachine::showChoicesFG() {
    // The calling row stays in its state, so the change is made here, before autoplay or a press
    // can act on the choice. During autoplay the selector is not brought up.
    enter(State::SHOW_CHOICES_FG);
    if (!gameUi().isAutoPlay()) {
        offerChoices();
    }
    gameUi().triggerAutoPlay();
}

void GenericStateMachine::gotoWinFeatureGame() {
    // Entered before the win is taken, so that takeFeatureWinComplete finds the rows of
    // WIN_FEATURE_GAME.
    enter(State::WIN_FEATURE_GAME);
    takeFeatureWin(CashOut::Audible);
    animator().hideWinline();
}

Credits GenericStateMachine::takeFeatureWin(CashOut cashOut) {
    const Credits taken = gameUi().takeWinFeatureGame(soundOf(cashOut));
    // Needs a running feature game, as featureGame() is null otherwise. It receives exactly what
    // left the meter.
    featureGame()->takeFeatureWin(taken);
    return taken;
}

void GenericStateMachine::clearFeatureWin() {
    animator().deleteWinlines();
    gameUi().hideSelector();
    gameUi().clearWinlines();
    wintable_.clearWin();
}

GamePanel::SoundName GenericStateMachine::soundOf(CashOut cashOut) const {
    if (cashOut == CashOut::Silent) {
        return std::nullopt;
    }
    return symbols().featureGame.audio("audioCashOut");
}

}  // namespace quenzy
