#pragma once

#include "Engine/GameCore/Animator.hpp"
#include "Engine/GameCore/GameUi.hpp"
#include "Engine/GameCore/GenericStateMachine.hpp"

namespace quenzy {

/// A title that plays with the engine's own panel and win presentation.
class FiveReelTitle : public GenericStateMachine {
public:
    GameUi& gameUi() final { return gameUi_; }

protected:
    explicit FiveReelTitle(TitleSetup setup, const Rect& barGround = TitlePages::BAR_GROUND);

    Animator& animator() final { return animator_; }

private:
    Animator animator_;
    GameUi gameUi_;
};

}  // namespace quenzy
