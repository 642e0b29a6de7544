#pragma once

#include <optional>

#include "Engine/GameCore/Panel/Meter.hpp"
#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// The win that has not been collected yet, and the ways in which its figure moves.
class WinMeter {
public:
    static constexpr Millis RECOVERY_TIME = 200ms;

    explicit WinMeter(Group& parent);

    Credits value() const { return meter_.value(); }
    /// What it will hold when a value that is zooming in has landed.
    Credits comingValue() const { return incoming_.value_or(value()); }
    void set(Credits value) { meter_.set(value); }
    void add(Credits amount) { meter_.add(amount); }

    /// Drops a new value onto the old one, which holds until then.
    void zoomTo(Credits value);
    /// Carries the figure over to the credit meter, where it sinks in. Follow it with `recover`.
    Sequence flyToCredits();
    /// Grows the figure back in its own field.
    void recover();
    /// Bursts the figure, and grows `rest` in its place.
    Sequence burstTo(Credits rest);

private:
    Group& parent_;
    Meter<Credits> meter_;
    std::optional<Credits> incoming_;
    Scope scope_;
};

}  // namespace quenzy
