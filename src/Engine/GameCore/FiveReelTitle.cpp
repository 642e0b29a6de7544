/*
 * Builds the animator before the panel that takes it, and calls addDoubleUpToPage() only once both
 * members exist.
 */
#include "Engine/GameCore/FiveReelTitle.hpp"

namespace quenzy {

FiveReelTitle::FiveReelTitle(TitleSetup setup, const Rect& barGround)
    : GenericStateMachine(std::move(setup), barGround),
      animator_(symbols(), reels(), verticalScroll(), gameCoreRes(), options()),
      gameUi_(animator_, gameCoreRes(), verticalScroll(), symbols().geometry) {
    addDoubleUpToPage();
}

}  // namespace quenzy
