#pragma once

#include <functional>
#include <vector>

namespace quenzy {

/// The order in which the mouse pick uncovers its fruits, and what stays in the cells never tapped.
/// Each of the five awards lies in three cells; the game ends on the third find of the one that was won.
struct RevealOrder {
    /// Tells a whole number from `low` to `high`, both included, each as likely as any other.
    using Roll = std::function<int(int low, int high)>;

    static constexpr int COPIES = 3;

    /// The awards as they are found: 3 to 11, the last being the third of `award`, every other at most
    /// twice. Throws std::invalid_argument for an award that the pool does not hold.
    static RevealOrder draw(int award, const Roll& roll);

    /// Each award three times, in the order of their fruits.
    static std::vector<int> pool();

    std::vector<int> choices;
    /// One for each cell that is never tapped, none of them the award.
    std::vector<int> miss;
};

}  // namespace quenzy
