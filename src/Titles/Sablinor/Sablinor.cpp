/*
 * Sets up the title's chest pick, its feature banner and two bubble sprites. When the bonus game
 * opens, the chests are placed on the scatters of the spin and the buttons are dimmed. The bubbles
 * run apart from the game's states: each sprite moves to a random spot, waits a random time and
 * moves again, for as long as scope_ keeps its timers.
 */
#include "Titles/Sablinor/Sablinor.hpp"

#include <algorithm>

#include "Engine/GameCore/ReelWindowPosition.hpp"
#include "Platform/System/Random.hpp"
#include "Services/Util/Animations.hpp"
#include "Titles/Sablinor/SablinorFeatureGame.hpp"

namespace quenzy {
namespace {

using enum State;

constexpr float BUBBLES_Y = 66.5F;

}  // namespace

Sablinor::Sablinor(TitleSetup setup)
    : FeatureTitle(std::move(setup), {}),
      leftBubbles_{.leftmost = 70, .rightmost = 380, .soonest = 1700ms, .latest = 4000ms},
      rightBubbles_{.leftmost = 400, .rightmost = 750, .soonest = 2000ms, .latest = 4200ms} {
    on(SHOW_BONUS, BonusGameMessage::Id::bonusGameOpened, BONUS_GAME_OPEN, [this] {
        bonusGame_.showChoices(scatterCorners());
        gameUi().dimButtons(DIM::ALL);
    });
    // Both sprites must exist before releaseBubbles() runs, as it uses them at once. Their centres
    // of 200 and 600 last only until then, since relocate() sets a new x.
    leftBubbles_.sprite =
        newAnimation(symbols().gameGraphics.sprite("bubbles"), {.sequenceName = "bubbles",
                                                                .baseDir = folderOf(symbols()),
                                                                .centre = {200, BUBBLES_Y},
                                                                .dg = &effectsDG()});
    rightBubbles_.sprite =
        newAnimation(symbols().gameGraphics.sprite("bubbles"), {.sequenceName = "bubbles",
                                                                .baseDir = folderOf(symbols()),
                                                                .centre = {600, BUBBLES_Y},
                                                                .dg = &effectsDG()});
    releaseBubbles(leftBubbles_);
    releaseBubbles(rightBubbles_);
}

std::unique_ptr<FeatureBanner> Sablinor::makeBanner(const BonusResult& award) {
    return std::make_unique<SablinorFeatureGame>(award.featureGamesWon, backgroundDG(), symbols());
}

/// Taken from the spin itself rather than from what its presentation framed last, so that the chests
/// find the scatters also when a bigger line win was shown after them, or nothing was shown at all.
std::vector<Vec2> Sablinor::scatterCorners() const {
    const ReelWindowPosition window(symbols().geometry);
    std::vector<Vec2> corners;
    // Goes through the window's cells and not the scatter list, so the corners come in window
    // order, a cell listed twice gives one corner, and a spin without scatters gives an empty
    // list.
    for (const ReelCell cell : window.cells()) {
        if (std::ranges::count(gameResult().scatterCells, cell) > 0) {
            corners.push_back(window.at(cell).topLeft());
        }
    }
    return corners;
}

void Sablinor::releaseBubbles(Bubbles& bubbles) {
    bubbles.sprite->play();
    relocate(bubbles);
}

void Sablinor::relocate(Bubbles& bubbles) {
    bubbles.sprite->setX(static_cast<float>(Random::between(bubbles.leftmost, bubbles.rightmost)));
    bubbles.sprite->play();
    const auto wait = Millis(
        Random::between(static_cast<int>(bubbles.soonest.count()), static_cast<int>(bubbles.latest.count())));
    // Holds the bubbles by reference until the timer fires, so they must be members and not
    // locals.
    bubbles.timer = scope_.after(wait, [this, &bubbles] { relocate(bubbles); });
}

}  // namespace quenzy
