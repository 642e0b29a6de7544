#pragma once

#include "Engine/GameCore/BonusGame.hpp"
#include "Rules/AniMatrix.hpp"
#include "Rules/Credits.hpp"

namespace quenzy {

/// The bonus show of a title that pays both ways. It plays in place, over the spin's win, and multiplies it;
/// the player then collects or gambles the product.
class MultiplierBonusGame : public BonusGame {
public:
    bool isInPlace() const final { return true; }

    /// Plays the show to its end, which it reports to its title.
    virtual void animate(int multiplier, Credits win) = 0;
    /// One half of the bonus pair, without the other, was in the biggest win, and is to be shown a little
    /// later: time enough to have the pictures of its animation decoded in the background.
    virtual void prefetchHalf(SpecialAnimation /*half*/) {}
    /// One half of the bonus pair, without the other, was in the biggest win.
    virtual void animateHalf(SpecialAnimation half) = 0;
    /// The player has cut the win's animation short: whatever the half left is taken away.
    virtual void cancel() = 0;

    /// The win times the multiplier, once a show has ended; 0 while one runs.
    Credits getTotalWinBonusGame() const { return totalWinBonusGame_; }

protected:
    void setTotalWinBonusGame(Credits total) { totalWinBonusGame_ = total; }

private:
    Credits totalWinBonusGame_;
};

}  // namespace quenzy
