#pragma once

#include "Engine/DoubleUp/DoubleUp.hpp"
#include "Engine/GameCore/BonusGame.hpp"
#include "Engine/GameCore/FeatureGame.hpp"
#include "Engine/GameCore/FeatureGameMessage.hpp"
#include "Engine/GameCore/GamePanel.hpp"
#include "Engine/GameCore/GameUiMessage.hpp"
#include "Engine/GameCore/ServerConnector.hpp"
#include "Engine/GameCore/StateMachine.hpp"
#include "Engine/GameCore/TitleMeters.hpp"
#include "Engine/GameCore/TitlePages.hpp"
#include "Engine/GameCore/TitleSetup.hpp"
#include "Engine/GameCore/WelcomeSound.hpp"
#include "Engine/GameCore/WinPresentation.hpp"
#include "Engine/GameCore/WintableDisplay.hpp"
#include "Engine/Reels/ReelHandlerMath.hpp"
#include "Rules/DoubleUpLogic.hpp"

namespace quenzy {

/// The base of every title. It builds from the title's data the parts that all titles share, and alone
/// changes the state of the game: each part does one thing when asked and reports back by a message.
///
/// Its transitions are in GenericStateMachineTables.cpp. A title adds rows of its own with `on`, for
/// its bonus game or in place of the engine's. Most titles derive from `FiveReelTitle`.
class GenericStateMachine : public StateMachine {
public:
    /// A win above this is not gambled.
    static constexpr Credits DOUBLE_UP_LIMIT{100'000};

    static bool hasDoubleUpLimitExceeded(Credits amount) { return amount > DOUBLE_UP_LIMIT; }
    /// Has the pictures that a title shows as it is built decoded in the background, so that the frame
    /// that builds it need not wait for them.
    static void prefetchOpening(const SymbolSet& symbols, const GameCoreFiles& gameCoreRes);

    const std::shared_ptr<Group>& getDG() const { return pages_.getDG(); }
    Sequence slideOut() { return pages_.slideOut(); }
    void saveCreditsToDisk() {
        if (!hasFailed()) {
            gameUi().saveCreditsToDisk();
        }
    }
    /// Closing the window is how a player leaves. A win on the meter, in its presentation, at the choice
    /// or in the gamble, is collected then as COLLECT would: booked, and stored or handed to the feature
    /// games. Their animations are left undone.
    void collectOnExit();

    const TitleRules& rules() const { return rules_; }
    /// Of the latest spin.
    const GameResult& gameResult() const { return gameResult_; }
    virtual GamePanel& gameUi() = 0;

protected:
    enum class CashOut { Audible, Silent };

    explicit GenericStateMachine(TitleSetup setup, const Rect& barGround = TitlePages::BAR_GROUND);
    /// A title calls this once it has built its panel, which the gamble screen must cover.
    void addDoubleUpToPage();

    // What a title supplies, besides its panel.

    virtual WinPresentation& animator() = 0;
    /// Null in a title without one, whose spins then trigger nothing.
    virtual BonusGame* bonusGame() { return nullptr; }
    /// Null unless feature games are running. While they are, wins are taken into their total.
    virtual FeatureGame* featureGame() { return nullptr; }

    // Hooks. Each throws std::logic_error in a title that reaches it without supplying it.

    /// Shows the award. The state is SHOW_WIN_BG, and the spin's trigger is used up.
    virtual void showWinBonusGame(const BonusResult& award);
    /// Starts the reels. The state is SPIN_REELS_FG, the result is stored and the paytable is cleared.
    virtual void spinReelsFeatureGame(const GameResult& result);
    virtual void spinButtonPressedBonusGame();
    /// The symbols of a regular spin's biggest win have begun to move.
    virtual void checkForAdditionalAnimation();
    /// The player has cut a symbol animation short.
    virtual void cancelAdditionalAnimation();

    // Hooks of a title with feature games, which its own rows call; the engine's never do.

    /// Hears what the banner of the running feature games reports.
    virtual void FeatureGameMessage(const quenzy::FeatureGameMessage& event);
    /// The series is over and its closing total has been shown.
    virtual void showWinFeatureGameClosed();
    /// No games remain: the series' total is to be shown.
    virtual void showFeatureGameWinAnimation();

    // A title may put a step of its own in front of these two ends of a feature win's presentation.

    /// It has run out: enters SHOW_CHOICES_FG.
    virtual void showChoicesFG();
    /// It was cut short: enters WIN_FEATURE_GAME and takes the win.
    virtual void gotoWinFeatureGame();

    // The parts.

    const OptionSettings& options() const { return options_; }
    const GameCoreRes& gameCoreRes() const { return gameCoreRes_; }
    const SymbolSet& symbols() const { return *rules_.symbols; }
    VerticalScroll& verticalScroll() { return pages_.verticalScroll(); }
    Group& backgroundDG() const { return pages_.backgroundDG(); }
    Group& effectsDG() const { return pages_.effectsDG(); }
    ReelHandlerMath& reels() { return reels_; }
    DoubleUp& doubleUp() { return doubleUp_; }
    WintableDisplay& wintable() { return wintable_; }
    const ServerConnector& serverConnector() const { return serverConnector_; }

    // Questions, and the same as columns of a transition.

    const Bet& bet() const { return bet_; }
    /// What the win meter shows.
    Credits win() { return gameUi().getWinCredits(); }
    /// The entry of the result that was shown last.
    const WinEntry& currentEntry() const { return gameResult_.entries.at(entriesShown_ - 1); }
    // Of the entry that was shown last.
    Credits getNextCredits() const { return currentEntry().win; }
    int getNextWinlineNumber() const { return currentEntry().winline; }
    PayId getCurrentWinSituation() const { return currentEntry().situation; }
    bool checkForBonusGame() { return bonusGame() != nullptr && gameResult_.bonusTrigger; }
    bool checkBonusGameSpecialGame() { return checkForBonusGame() && bonusGame()->isInPlace(); }

    /// A tap on the reels while the option makes it a spin.
    Trigger<GameUiMessage> touchToSpin() const;
    Trigger<GameUiMessage> spinOrTouch() const;
    /// Whether the result has an entry to show.
    Condition checkForWin() const;
    Condition hasNoWin() const;
    /// Whether the entry shown is the result's last, whose symbols are animated.
    Condition checkForAnimation() const;

    // Steps.

    void updateBet(Bet bet);
    /// Moves on to the result's next entry and shows it.
    void showWinline();
    /// Brings up the selector, with its double-up button if the win may be gambled.
    void offerChoices();
    void openDoubleUp();
    /// Books the win and sends it on its way to the credits.
    void collectWin();
    /// Hands the win to the feature game, unbooked, and answers it.
    Credits takeFeatureWin(CashOut cashOut);

    /// What closing the window collects: the win on the meter and what the result being shown still has
    /// to add to it; 0 where no win waits for a choice. A title with states of its own adds them.
    virtual Credits standingWin();
    /// The meter once its zoom is over, and the entries of the result from `firstEntry` (from 0) on.
    Credits meterAndEntriesFrom(std::size_t firstEntry);
    std::size_t entriesShown() const { return entriesShown_; }

private:
    void runSteps(const std::function<void()>& steps) override;
    void listen();
    void setWintableTextVisible(bool visible);
    void popUpQuitGame();

    void addTransitions();
    void addBetTransitions();
    void addShopTransitions();
    void addSpinTransitions();
    void addLineTransitions(State ready, State active);
    void addAnimationTransitions();
    void addChoiceTransitions();
    void addCardTransitions();
    void addGambleEndTransitions();
    void addBonusTransitions();
    void addFeatureSpinTransitions();
    void addFeatureAnimationTransitions();
    void addFeatureChoiceTransitions();
    void addFeatureGambleTransitions();

    Condition hasBonus();
    Condition hasInPlaceBonus();
    Condition isInFeature();
    Condition doublesOverLimit();
    GamePanel::SoundName soundOf(CashOut cashOut) const;

    void prepareSpinReels();
    void setGameResult(GameResult result);
    void startPresentation();
    void animateSymbols();
    void cancelAnimations();
    void collectAndClear();
    void collectAndPrepareToSpinReels();
    void turnCard(const DoubleUpResult& card);
    void showGambleWin(Credits win);
    void bookHalfLeft();
    void clearFeatureWin();
    void startBonusGame();
    void restartBonusGame();

    const OptionSettings& options_;
    const GameCoreRes& gameCoreRes_;
    const TitleRules rules_;
    const TitleMeters meters_;
    const ServerConnector serverConnector_{rules_};

    Bet bet_{.winline = rules_.betting.winlines, .linebet = rules_.betting.linebet};
    GameResult gameResult_;
    std::size_t entriesShown_ = 0;

    TitlePages pages_;
    ReelHandlerMath reels_;
    DoubleUp doubleUp_;
    WintableDisplay wintable_;
    std::optional<WelcomeSound> welcomeSound_;
    Scope scope_;
};

}  // namespace quenzy
