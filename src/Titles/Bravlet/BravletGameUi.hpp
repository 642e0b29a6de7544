#pragma once

#include "Engine/GameCore/GamePanel.hpp"

namespace quenzy {

/// Bravlet's panel: one stake for all five lines, stepped along a ladder, and a max-bet button.
/// The stake is its `totalBet`.
class BravletGameUi final : public GamePanel {
public:
    /// Places itself on `page`. The files must outlive it.
    BravletGameUi(const GameCoreFiles& files, VerticalScroll& page, const ReelGeometry& reels,
                  Credits maxBet);

    /// Has a third answer, `zeroCredits`, for a player who has nothing left.
    void checkCredits() override;

    // Each of these answers the new stake.

    /// One rung up, and from the top back to the bottom.
    Credits incBet();
    Credits setMaxBet() { return setStake(maxBet_); }
    /// Lowers a stake that the player cannot pay.
    Credits adjustBet();

private:
    Credits setStake(Credits stake);

    Credits maxBet_;
};

}  // namespace quenzy
