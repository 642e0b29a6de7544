/*
 * Sets the title up on the both-ways base: the constructor hands over the state of the show and
 * ties three bonus messages to the base's handling.
 */
#include "Titles/Quimbly/Quimbly.hpp"

#include "Titles/Quimbly/QuimblyBonusGameMessage.hpp"

namespace quenzy {
namespace {

constexpr Millis SEAL_HALF_DELAY = 2000ms;

}  // namespace

Quimbly::Quimbly(TitleSetup setup) : BothWaysTitle(std::move(setup), {SEAL_KISS, SEAL_HALF_DELAY}) {
    using Id = QuimblyBonusGameMessage::Id;
    answerBonusGame<QuimblyBonusGameMessage>(
        {.opened = Id::bonusGameOpened, .trigger = Id::triggerSealKiss, .complete = Id::sealKissComplete});
}

}  // namespace quenzy
