#pragma once

#include "Rules/TitleRules.hpp"

namespace quenzy {

/// Stands where a game server would: it has a title's rules decide each outcome, and answers with a
/// `ServerMessage` before the request returns.
class ServerConnector {
public:
    /// The rules must outlive the connector.
    explicit ServerConnector(const TitleRules& rules) : rules_(rules) {}

    void sndRegularSpin(Bet bet) const;
    void sndFeatureSpin(Bet bet, int featureMultiplier) const;
    void sndBounusGame(BonusChoice choice = BonusChoice::FirstAward) const;
    /// The colour that the player picked has no bearing on the draw.
    static void sndDoubleUp(Credits win);

private:
    /// Throws std::logic_error in a title without a bonus game.
    BonusLogic& bonusLogic() const;

    const TitleRules& rules_;
};

}  // namespace quenzy
