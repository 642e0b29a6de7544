/*
 * Plays each kind of game locally: a request makes its own dice, lets the rules turn the rolls
 * into a result, and sends that out as a `rcvData` message. Regular and feature spins share the
 * path from finals to evaluation, but a feature spin also passes through the bonus logic, as the
 * bonus game does.
 */
#include "Engine/GameCore/ServerConnector.hpp"

#include <stdexcept>

#include "Engine/GameCore/DrawOverride.hpp"
#include "Engine/GameCore/ServerMessage.hpp"
#include "Platform/System/Random.hpp"

namespace quenzy {
namespace {

/// Rolls with the app's generator of outcomes.
class HouseDice final : public Dice {
public:
    explicit HouseDice(Draw draw) : draw_(draw) {}

    int roll(int low, int high) override {
        // An override may decide a roll for this kind of draw; where there is none, or it answers
        // nothing, the random generator rolls.
        const auto decided =
            DrawOverride::hasInstance() ? DrawOverride::getInstance().roll(draw_, low, high) : std::nullopt;
        return decided ? *decided : Random::outcomes().between(low, high);
    }

private:
    Draw draw_;
};

void answer(ServerMessage::Result result) {
    ServerMessage::dispatchMessage(ServerMessage::Id::rcvData, std::move(result));
}

}  // namespace

void ServerConnector::sndRegularSpin(Bet bet) const {
    HouseDice dice(Draw::ReelStop);
    const Finals finals = rules_.reelLogic->getRegularFinals(dice);
    answer(rules_.evaluationLogic->getGameResult(bet.winline, bet.linebet, finals));
}

void ServerConnector::sndFeatureSpin(Bet bet, int featureMultiplier) const {
    HouseDice dice(Draw::ReelStop);
    const Finals finals = rules_.reelLogic->getFeatureFinals(dice);
    GameResult result =
        rules_.evaluationLogic->getGameResult(bet.winline, bet.linebet, finals, featureMultiplier);
    // The bonus logic is fetched before `answer` runs, so in a title without a bonus game this
    // throws and no message goes out.
    answer(bonusLogic().getCurrentFeatureGame(std::move(result)));
}

void ServerConnector::sndBounusGame(BonusChoice choice) const {
    HouseDice dice(Draw::Bonus);
    answer(bonusLogic().getBonusGameResult(choice, dice));
}

void ServerConnector::sndDoubleUp(Credits win) {
    HouseDice dice(Draw::Gamble);
    answer(DoubleUpLogic::getDoubleUp(win, dice));
}

BonusLogic& ServerConnector::bonusLogic() const {
    if (!rules_.bonusLogic) {
        throw std::logic_error("the title has no bonus game");
    }
    return *rules_.bonusLogic;
}

}  // namespace quenzy
