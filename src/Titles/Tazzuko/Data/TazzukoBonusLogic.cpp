#include "Titles/Tazzuko/Data/TazzukoBonusLogic.hpp"

namespace quenzy {
namespace {

constexpr int MULTIPLIER = 2;

}  // namespace

BonusLogic::Awards TazzukoBonusLogic::firstAwards(BonusChoice /*choice*/) const {
    return awardsOfGames({10, 15, 20, 25, 30}, MULTIPLIER);
}

}  // namespace quenzy
