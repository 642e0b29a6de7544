#pragma once

#include "Engine/GameCore/BonusGame.hpp"
#include "Titles/Common/BonusGameMessage.hpp"

namespace quenzy {

/// The screen of a bonus game that awards feature games. After `start` it reports that it is open, asks for
/// its award, is shown that before the request returns, and in the end reports that it is over.
class FeatureBonusGame : public BonusGame {
public:
    void setRetrigger(bool retrigger) final { retrigger_ = retrigger; }

    virtual void showBonusWin(const BonusResult& award) = 0;
    /// The player has shaken the device while the screen waits for a choice.
    virtual void spinPressed() {}
    /// The title has heard that it is over. For a screen that leaves something behind until then.
    virtual void clear() {}

protected:
    /// Whether it was started inside feature games.
    bool isRetrigger() const { return retrigger_; }

    static void reportOpened() { BonusGameMessage::dispatchMessage(Id::bonusGameOpened); }
    /// The offer counts for a first award only.
    void askForAward(BonusChoice offer = BonusChoice::FirstAward) const {
        BonusGameMessage::dispatchMessage(Id::choice, retrigger_ ? BonusChoice::Retrigger : offer);
    }
    void reportOver() const {
        BonusGameMessage::dispatchMessage(retrigger_ ? Id::retriggerFeatureGame : Id::bonusGameClosed);
    }

private:
    using Id = BonusGameMessage::Id;

    bool retrigger_ = false;
};

}  // namespace quenzy
