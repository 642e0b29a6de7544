#pragma once

#include <optional>

#include "Platform/Core/Singleton.hpp"

namespace quenzy {

/// What the result server rolls for.
enum class Draw { ReelStop, Bonus, Gamble };

/// Lets a test or a developer's tool decide outcomes: while one is alive, the result server asks it
/// before each roll. The game itself has none.
class DrawOverride : public Singleton<DrawOverride> {
public:
    virtual ~DrawOverride() = default;

    /// A number from `low` to `high`, or nothing to leave this roll to chance.
    virtual std::optional<int> roll(Draw draw, int low, int high) = 0;
};

}  // namespace quenzy
