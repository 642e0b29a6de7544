#pragma once

#include "Engine/GameCore/FiveReelTitle.hpp"
#include "Titles/Common/MultiplierBonusGame.hpp"

namespace quenzy {

/// A title that pays both ways and multiplies a win that shows both halves of its bonus pair. The bonus
/// game plays in place: the engine leads into it once the win has been shown, and the title hands the
/// product back to the player to collect or gamble.
class BothWaysTitle : public FiveReelTitle {
protected:
    /// The ways in which one twin differs from the other.
    struct Manner {
        /// The state in which the show runs.
        State showing;
        /// From the start of the biggest win's animation to the half's own animation.
        Millis halfDelay;
    };

    BothWaysTitle(TitleSetup setup, const Manner& manner);

    MultiplierBonusGame* bonusGame() override = 0;

    /// The ids of the title's bonus message that the rows answer.
    template <typename Message>
    struct BonusIds {
        typename Message::Id opened;    ///< The show has opened,
        typename Message::Id trigger;   ///< asks for its multiplier,
        typename Message::Id complete;  ///< and has ended.
    };

    /// Adds the rows that answer the title's bonus message.
    template <typename Message>
    void answerBonusGame(const BonusIds<Message>& ids) {
        using enum State;
        on(SHOW_BONUS, ids.opened, BONUS_GAME_OPEN, [this] { gameUi().dimButtons(DIM::ALL); });
        on(BONUS_GAME_OPEN, ids.trigger, SND_SERVER_BG, [this] { serverConnector().sndBounusGame(); });
        on(manner_.showing, ids.complete, State::SHOW_CHOICES, [this] { showBonusTotal(); });
        hear<Message>();
    }

    int featureMultiplier() const { return featureMultiplier_; }

private:
    void showWinBonusGame(const BonusResult& award) final;
    void spinButtonPressedBonusGame() final {}
    void checkForAdditionalAnimation() final;
    void cancelAdditionalAnimation() final;

    void showBonusTotal();
    Credits standingWin() override;

    const Manner manner_;
    int featureMultiplier_ = 0;
    Handle specialAnimationTimer_;
    Scope scope_;
};

}  // namespace quenzy
