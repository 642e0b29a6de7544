#pragma once

#include "Engine/Reels/ReelSounds.hpp"
#include "Engine/Reels/Reels.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// Moves the reels: each gathers speed, runs to its rest and bounces there.
/// It sends `ReelsMessage` once per spin, shortly after the last reel has settled.
class ReelHandlerMath : public Reels {
public:
    ReelHandlerMath(const SymbolSet& symbols, const ReelLogic& reelLogic, VerticalScroll& scrollView,
                    const GameCoreRes& res, const OptionSettings& options, Anticipation anticipation = {});

    void spinReels(const Finals& finals, SpinKind kind = SpinKind::Regular);
    /// Lets every reel stop within about four symbols. A spin in turbo is no longer than that anyway.
    void quickStop();

private:
    static constexpr int RUN_UP_FRAMES = 30;
    static constexpr int BOUNCE_FRAMES = 15;

    struct Motion {
        int runFrames = 0;
        int bounceFrames = 0;
        bool settled = false;
    };

    void enterFrame();
    void run(int number, float elapsed);
    void bounce(int number, float elapsed);
    void complete();

    const OptionSettings& options_;
    ReelSounds sounds_;
    /// In points per millisecond, by frame.
    std::array<float, RUN_UP_FRAMES> runSpeeds_{};
    std::array<float, BOUNCE_FRAMES> bounceFactors_{};
    std::vector<Motion> motions_;
    Millis time_{};
    Handle frames_;
    Scope scope_;
};

}  // namespace quenzy
