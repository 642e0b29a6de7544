#include "Titles/Tazzuko/Tazzuko.hpp"

#include "Titles/Tazzuko/TazzukoFeatureGame.hpp"

namespace quenzy {
namespace {

/// The panel's ground reaches higher than in the other titles, up to the foot of the reels.
constexpr Rect BAR_GROUND{0, 508, 800, 145};

}  // namespace

Tazzuko::Tazzuko(TitleSetup setup)
    : FeatureTitle(std::move(setup), {.barGround = BAR_GROUND, .leftoverWin = CashOut::Audible}) {
    // The award is drawn as soon as the pick is up, before the first tap: the screen only reveals it.
    on(State::SHOW_BONUS, BonusGameMessage::Id::bonusGameOpened, State::BONUS_GAME_OPEN, [this] {
        bonusGame_.triggerBonusGameMessage();
        gameUi().dimButtons(DIM::ALL);
    });
}

std::unique_ptr<FeatureBanner> Tazzuko::makeBanner(const BonusResult& award) {
    return std::make_unique<TazzukoFeatureGame>(award.featureGamesWon, backgroundDG(), symbols());
}

}  // namespace quenzy
