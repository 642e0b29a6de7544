#pragma once

namespace quenzy {

/// What the engine asks of a title's bonus game.
class BonusGame {
public:
    virtual ~BonusGame() = default;

    /// A spin has just drawn the game, which starts once the spin has been shown: time enough to have
    /// its pictures decoded in the background.
    virtual void prefetch() {}
    /// Opens the bonus game, which may report to its title before this returns.
    virtual void start() = 0;
    /// Comes before a start inside a feature game, so only a title with feature games needs it.
    virtual void setRetrigger(bool /*retrigger*/) {}
    /// An in-place bonus game works on the spin's win: it starts with that still on the win meter,
    /// and the player collects or gambles afterwards.
    virtual bool isInPlace() const { return false; }
};

}  // namespace quenzy
