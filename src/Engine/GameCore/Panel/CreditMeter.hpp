#pragma once

#include "Engine/GameCore/Panel/Meter.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// The player's balance on a panel.
///
/// The stored balance is the truth, and the meter trails it:
///
///     stored = shown + what is still on its way to the meter
///
/// Credits are stored once, by whoever grants them and at that moment: a win by `grant`, a purchase by the
/// shop, a feature win by its banner. They are shown once, by `show` or `countUp`, when their animation
/// gets there. Only differences are written, never the figure shown, so a write cannot undo another's, and
/// an animation that is cut off loses nothing.
class CreditMeter {
public:
    /// Shows the stored balance, less the purchases that the shop has yet to announce.
    explicit CreditMeter(Group& parent);

    Credits shown() const { return meter_.value(); }

    /// Takes a bet from the stored and the shown balance alike.
    void pay(Credits bet);
    /// Stores credits that will be shown later.
    void grant(Credits amount);
    /// Shows credits that are stored already.
    void show(Credits amount) { meter_.add(amount); }
    /// The same, bit by bit. Whatever else changes the meter meanwhile stays in it.
    void countUp(Credits amount, Millis time);

    /// Makes up for a write that failed. Does nothing otherwise.
    void save();

private:
    Meter<Credits> meter_;
    Credits unsaved_;
    Scope scope_;
};

}  // namespace quenzy
