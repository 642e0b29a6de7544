#pragma once

#include <initializer_list>
#include <vector>

#include "Rules/BonusResult.hpp"
#include "Rules/Dice.hpp"
#include "Rules/GameResult.hpp"

namespace quenzy {

/// What a bonus game is asked for.
enum class BonusChoice {
    FirstAward,        ///< In a title where the player's pick has no bearing on the award.
    MoreGames,         ///< A first award with many games at a fixed multiplier.
    HigherMultiplier,  ///< A first award with fewer games at a drawn multiplier.
    Retrigger,         ///< More games for the series under way.
};

/// Draws a title's bonus awards and counts the feature games that they grant. A title supplies the tables.
class BonusLogic {
public:
    /// Each element is as likely as any other; an award that is more likely stands there more often.
    using Awards = std::vector<BonusResult>;

    virtual ~BonusLogic() = default;

    /// Draws an award. A first award begins a series of feature games, a retrigger extends it.
    /// Throws std::invalid_argument for a choice that the title does not offer.
    BonusResult getBonusGameResult(BonusChoice choice, Dice& dice);

    /// Adds the number and the multiplier of the next feature game to its result.
    /// Throws std::logic_error when the games awarded are used up.
    GameResult getCurrentFeatureGame(GameResult result);

    /// The ways of asking for a first award.
    [[nodiscard]] virtual std::vector<BonusChoice> choices() const { return {BonusChoice::FirstAward}; }
    [[nodiscard]] virtual Awards firstAwards(BonusChoice choice) const = 0;
    /// Unless a title says otherwise, a retrigger draws from the table of the first award.
    [[nodiscard]] virtual Awards retriggerAwards(const BonusResult& initFeatureGame) const;

protected:
    /// Draws one of the awards, each as likely as any other. A title may reach the same odds in its own way.
    [[nodiscard]] virtual BonusResult drawAward(const Awards& awards, Dice& dice) const;

    static Awards awardsOfGames(std::initializer_list<int> games, int multiplier);
    static Awards awardsOfMultipliers(std::initializer_list<int> multipliers, int games);

private:
    /// The first award of the current bonus: the games that a retrigger may give again, and the multiplier
    /// of every feature game of the bonus.
    BonusResult initFeatureGame_;
    int totalFeatureGames_ = 0;
    int currentFeatureGame_ = 0;
};

}  // namespace quenzy
