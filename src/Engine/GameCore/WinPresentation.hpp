#pragma once

#include "Rules/GameResult.hpp"

namespace quenzy {

/// Shows the wins of a spin, one step at a time as the state machine asks, and answers by `AnimatorMessage`.
class WinPresentation {
public:
    virtual ~WinPresentation() = default;

    /// Answers `ready` before it returns.
    virtual void loadWinlines() = 0;
    /// Answers `winlineActive`.
    virtual void showWinline(const WinEntry& entry, const GameResult& result) = 0;
    /// Answers `winlineHidden`, perhaps before it returns.
    virtual void hideWinline() = 0;
    /// Speeds up the rest of the presentation.
    virtual void cancelWinlineAnimation() = 0;
    virtual void deleteWinlines() = 0;

    // A title without scatters or symbol animations never asks for these.

    /// Answers `winlineActive`.
    virtual void showWinScatter(const WinEntry& /*entry*/, const GameResult& /*result*/) {}
    /// Answers `animationComplete` once, whether the animation runs out or is cancelled.
    virtual void animateSymbols(const GameResult& /*result*/) {}
    virtual void cancelAnimation() {}
};

}  // namespace quenzy
