/*
 * Connects the title to its bonus show by giving the base the show's state, a delay and the
 * message ids. The show sends the opened and trigger ids from start(), and the complete id after
 * its closing fade.
 */
#include "Titles/Velmorra/Velmorra.hpp"

#include "Titles/Velmorra/VelmorraBonusGameMessage.hpp"

namespace quenzy {
namespace {

constexpr Millis MOON_HALF_DELAY = 3500ms;

}  // namespace

Velmorra::Velmorra(TitleSetup setup) : BothWaysTitle(std::move(setup), {VELMORRA, MOON_HALF_DELAY}) {
    using Id = VelmorraBonusGameMessage::Id;
    answerBonusGame<VelmorraBonusGameMessage>(
        {.opened = Id::bonusGameOpened, .trigger = Id::triggerVelmorra, .complete = Id::velmorraComplete});
}

}  // namespace quenzy
