#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Text.hpp"
#include "Rules/Credits.hpp"

namespace quenzy {

/// The lobby's credit text. It trails the stored balance by what has yet to be counted up or revealed,
/// so whatever arrives meanwhile, it comes to rest on the stored balance.
class Balance {
public:
    explicit Balance(Group& parent);

    /// Takes in, at once, whatever has been stored since.
    void reload();
    /// Counts in an `amount` that has just been stored. Several counts may run side by side.
    void countUpCredits(Credits amount, Millis duration, std::function<void()> onEnd);

private:
    struct Count {
        Credits left;
        double creditsPerMilli;
        std::optional<Millis> lastStep;
        std::function<void()> onEnd;
    };

    void armStep(const Count& count);
    void step(Count count);
    void show();

    std::shared_ptr<Text> text_;
    Credits target_;
    Credits uncounted_;
    Scope scope_;
};

}  // namespace quenzy
