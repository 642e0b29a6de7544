#include "Titles/Ostrevin/Data/OstrevinBonusLogic.hpp"

namespace quenzy {
namespace {

constexpr int GAMES = 10;
/// Any symbol but the scatter, which is the last.
constexpr int FEATURE_SYMBOLS = 9;

}  // namespace

BonusLogic::Awards OstrevinBonusLogic::firstAwards(BonusChoice /*choice*/) const {
    Awards awards;
    for (int symbol = 1; symbol <= FEATURE_SYMBOLS; ++symbol) {
        awards.push_back({.featureGamesWon = GAMES, .featureSymbol = symbol});
    }
    return awards;
}

BonusLogic::Awards OstrevinBonusLogic::retriggerAwards(const BonusResult& /*initFeatureGame*/) const {
    return {{.featureGamesWon = GAMES}};
}

}  // namespace quenzy
