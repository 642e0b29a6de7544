/*
 * Lists the awards behind Tarnekh's two offers, each of which varies one number and fixes the
 * other.
 */
#include "Titles/Tarnekh/Data/TarnekhBonusLogic.hpp"

namespace quenzy {
namespace {

// The multiplier that goes with the offer of more games; the number below goes with the higher
// multiplier.
constexpr int FIXED_MULTIPLIER = 3;
constexpr int FIXED_GAMES = 14;

}  // namespace

std::vector<BonusChoice> TarnekhBonusLogic::choices() const {
    return {BonusChoice::MoreGames, BonusChoice::HigherMultiplier};
}

BonusLogic::Awards TarnekhBonusLogic::firstAwards(BonusChoice choice) const {
    // Repeated entries give an award more places in the list: 5 fills three of these six.
    if (choice == BonusChoice::HigherMultiplier) {
        return awardsOfMultipliers({2, 3, 4, 5, 5, 5}, FIXED_GAMES);
    }
    return awardsOfGames({13, 14, 15, 16, 17, 18, 18, 18, 18, 18, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19,
                          20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
                         FIXED_MULTIPLIER);
}

BonusLogic::Awards TarnekhBonusLogic::retriggerAwards(const BonusResult& initFeatureGame) const {
    return {initFeatureGame};
}

}  // namespace quenzy
