/*
 * Offers ten awards of 10 to 30 games, each with multiplier 2, whatever the choice.
 */
#include "Titles/Sablinor/Data/SablinorBonusLogic.hpp"

namespace quenzy {
namespace {

constexpr int MULTIPLIER = 2;

}  // namespace

BonusLogic::Awards SablinorBonusLogic::firstAwards(BonusChoice /*choice*/) const {
    return awardsOfGames({10, 10, 10, 10, 15, 15, 15, 20, 25, 30}, MULTIPLIER);
}

}  // namespace quenzy
