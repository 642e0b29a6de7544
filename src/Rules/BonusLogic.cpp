/*
 * Draws bonus awards from the tables that a title supplies and counts the feature games they
 * grant. A first award replaces the stored one and restarts the count, a retrigger only raises the
 * total, and each feature game then uses up one. On a fresh object both counts are 0, so asking
 * for a feature game before any award throws.
 */
#include "Rules/BonusLogic.hpp"

#include <algorithm>
#include <stdexcept>

#include "Rules/Numbered.hpp"

namespace quenzy {
BonusResult BonusLogic::getBonusGameResult(BonusChoice choice, Dice& dice) {
    if (choice == BonusChoice::Retrigger) {
        // The stored first award stays as it is, so its multiplier holds for the added games too.
        // With 10 games won and 4 played, a retrigger of 10 makes the total 20 and leaves 16.
        const BonusResult award = drawAward(retriggerAwards(initFeatureGame_), dice);
        totalFeatureGames_ += award.featureGamesWon;
        return award;
    }
    // Checked before the draw, so a refused choice leaves the running series untouched.
    if (std::ranges::count(choices(), choice) == 0) {
        throw std::invalid_argument("unknown choice?");
    }
    initFeatureGame_ = drawAward(firstAwards(choice), dice);
    totalFeatureGames_ = initFeatureGame_.featureGamesWon;
    currentFeatureGame_ = 0;
    return initFeatureGame_;
}

GameResult BonusLogic::getCurrentFeatureGame(GameResult result) {
    if (currentFeatureGame_ >= totalFeatureGames_) {
        throw std::logic_error("error in game logic? feature games exceeded");
    }
    result.featureGame = ++currentFeatureGame_;
    result.featureMulti = initFeatureGame_.featureMultiplier;
    return result;
}

BonusResult BonusLogic::drawAward(const Awards& awards, Dice& dice) const {
    // The table must not be empty, or the roll would have no valid range.
    return numbered(awards, dice.roll(1, lastNumber(awards)));
}

BonusLogic::Awards BonusLogic::retriggerAwards(const BonusResult& /*initFeatureGame*/) const {
    return firstAwards(BonusChoice::FirstAward);
}

BonusLogic::Awards BonusLogic::awardsOfGames(std::initializer_list<int> games, int multiplier) {
    Awards awards;
    for (const int won : games) {
        awards.push_back({.featureGamesWon = won, .featureMultiplier = multiplier});
    }
    return awards;
}

BonusLogic::Awards BonusLogic::awardsOfMultipliers(std::initializer_list<int> multipliers, int games) {
    Awards awards;
    for (const int multiplier : multipliers) {
        awards.push_back({.featureGamesWon = games, .featureMultiplier = multiplier});
    }
    return awards;
}

}  // namespace quenzy
