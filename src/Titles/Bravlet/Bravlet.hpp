#pragma once

#include "Engine/GameCore/GenericStateMachine.hpp"
#include "Titles/Bravlet/BravletAnimator.hpp"
#include "Titles/Bravlet/BravletGameUi.hpp"

namespace quenzy {

/// The classic slot: three reels, and five lines that are all played for one stake.
class Bravlet final : public GenericStateMachine {
public:
    static constexpr Credits MAX_BET{1000};

    explicit Bravlet(TitleSetup setup);

    BravletGameUi& gameUi() override { return gameUi_; }

private:
    WinPresentation& animator() override { return animator_; }
    Credits standingWin() override;

    void addStakeTransitions();
    void addLightTransitions();
    void addCollectTransitions();

    void setStake(Credits stake) { updateBet({.winline = bet().winline, .linebet = stake}); }
    void collectLines();
    void collectAndRest();
    void spinOnByItself();

    BravletGameUi gameUi_;
    BravletAnimator animator_;
    Scope scope_;
};

}  // namespace quenzy
