#pragma once

#include <vector>

#include "Engine/GameCore/DrawOverride.hpp"

namespace quenzy::soak {

/// Makes bonuses frequent: when armed, the next regular spin ends on stops that trigger one. Every
/// other roll is left to the app's seeded chance.
class BonusDraws final : public DrawOverride {
public:
    /// Per reel, the stop that its middle row shows.
    void arm(std::vector<int> stops) { armed_ = std::move(stops), next_ = 0; }
    void disarm() { armed_.clear(); }

    std::optional<int> roll(Draw draw, int low, int high) override;

private:
    std::vector<int> armed_;
    std::size_t next_ = 0;
};

}  // namespace quenzy::soak
