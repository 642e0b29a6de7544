/*
 * Runs a series of feature games as rows of a state table: each row names a state, a message and
 * the state that follows, and its action does the work. The bonus screen's messages lead to the
 * award request and then to a new banner, or, for a retrigger, to the banner that is already
 * there. The banner's messages then send the next feature spin or close the series. `award_`
 * carries the latest result between the rows, and `featureGame_` holds the banner until the
 * closing total is over.
 */
#include "Titles/Common/FeatureTitle.hpp"

#include "Engine/GameCore/FeatureGameMessage.hpp"
#include "Engine/GameCore/TitleFiles.hpp"

namespace quenzy {
namespace {

using enum State;
using Bonus = BonusGameMessage::Id;
using Banner = FeatureGameMessage::Id;

}  // namespace

FeatureTitle::FeatureTitle(TitleSetup setup, const Manner& manner)
    : FiveReelTitle(std::move(setup), manner.barGround), manner_(manner) {
    addBonusGameTransitions();
    addFeatureGameTransitions();
    hear<BonusGameMessage>();
    // Inside the class the plain name means the handler method, so the message type is written
    // with its namespace.
    hearThrough<quenzy::FeatureGameMessage>(
        [this](const quenzy::FeatureGameMessage& event) { FeatureGameMessage(event); });
    const TitleFiles files(symbols());
    files.prefetch(symbols().bonusGame);
    files.prefetch(symbols().featureGame);
}

void FeatureTitle::addBonusGameTransitions() {
    on(SHOW_BONUS, Bonus::bonusGameOpened, BONUS_GAME_OPEN);
    on(BONUS_GAME_OPEN, Bonus::choice, SND_SERVER_BG,
       [this](const BonusGameMessage& choice) { serverConnector().sndBounusGame(choice.selected.value()); });
    on(SHOW_WIN_BG, Bonus::bonusGameClosed, OPEN_FEATURE_GAME, [this] {
        leaveBonusGame();
        featureGame_ = makeBanner(award_);
        featureGame_->openFeatureGame();
        gameUi().tuckRankBadge(true);
    });
    on(SHOW_WIN_BG, Bonus::retriggerFeatureGame, OPEN_FEATURE_GAME, [this] {
        addRetriggerAward();
        // A retrigger keeps the banner, and with it the total so far, and only adds games to it.
        takeFeatureWin(manner_.leftoverWin);
        featureGame_->openFeatureGame();
    });
}

void FeatureTitle::addFeatureGameTransitions() {
    on(OPEN_FEATURE_GAME, Banner::featureGameOpen, FEATURE_GAME_READY, [this] {
        wintable().setFeatureMulti(award_.featureMultiplier);
        gameUi().dimButtons(DIM::SPIN);
    });
    on(CHECK_GAMES_FG, Banner::okGames, SND_SERVER_FG,
       [this] { serverConnector().sndFeatureSpin(bet(), award_.featureMultiplier); });
    on(CHECK_GAMES_FG, Banner::noGames, SHOW_WIN_FG_CLOSED, [this] {
        showFeatureGameWinAnimation();
        gameUi().dimButtons(DIM::ALL);
        gameUi().hideAutoPlay();
    });
    on(SHOW_WIN_FG_CLOSED, Banner::winOrbClosed, INIT, [this] {
        wintable().setOriginalWintableValues();
        showWinFeatureGameClosed();
    });
}

void FeatureTitle::showWinBonusGame(const BonusResult& award) {
    award_ = award;
    bonusGame()->showBonusWin(award_);
}

void FeatureTitle::spinReelsFeatureGame(const GameResult& result) {
    featureGame_->setCurrentFeatureGame(result.featureGame.value());
    reels().spinReels(result.finals, SpinKind::Feature);
}

void FeatureTitle::addRetriggerAward() {
    leaveBonusGame();
    featureGame_->addFeatureGames(award_.featureGamesWon);
}

void FeatureTitle::leaveBonusGame() {
    if (manner_.lightsSpinEarly) {
        gameUi().dimButtons(DIM::SPIN);
    }
    // The flag decides which message ends the bonus screen, and so which of the two SHOW_WIN_BG
    // rows runs.
    bonusGame()->setRetrigger(false);
    bonusGame()->clear();
}

void FeatureTitle::showFeatureGameWinAnimation() {
    takeFeatureWin(manner_.leftoverWin);
    featureGame_->showFeatureGameWin();
}

/// The banner has stored each win as it was taken, so the panel only catches up.
void FeatureTitle::showWinFeatureGameClosed() {
    gameUi().addGameCredits(featureGame_->getTotalWin());
    gameUi().dimButtons(DIM::NOTHING);
    gameUi().tuckRankBadge(false);
    // Comes last, because the credits above are read from the banner.
    featureGame_.reset();
}

}  // namespace quenzy
