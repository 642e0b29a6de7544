#pragma once

#include <deque>
#include <map>
#include <vector>

#include "Engine/GameCore/DrawOverride.hpp"

namespace quenzy {

/// Holds outcomes for the result server to draw next. Each kind has a queue of its own, and is left to
/// chance once that is empty.
class ForcedDraws final : public DrawOverride {
public:
    /// Queues one spin, regular or feature: per reel, the stop that its middle row shows.
    void stops(const std::vector<int>& stops);
    /// Queues one gamble card.
    void gamble(bool won);
    /// Queues one bonus award, by its place, from 1, in the table that the bonus logic draws from.
    void bonus(int award);

    /// Throws std::out_of_range for an outcome that the title cannot draw.
    std::optional<int> roll(Draw draw, int low, int high) override;

private:
    std::map<Draw, std::deque<int>> queues_;
};

}  // namespace quenzy
