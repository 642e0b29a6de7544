/*
 * Lets betChanged and betClosed through only with at least one line and a line bet above zero, and
 * dispatches every other id unchecked.
 */
#include "Engine/GameCore/GameUiMessage.hpp"

#include <stdexcept>

namespace quenzy {

void GameUiMessage::dispatchMessage(Id id, Bet bet) {
    const bool hasBet = bet.winline > 0 && bet.linebet > Credits::zero();
    if (id == Id::betChanged && !hasBet) {
        throw std::invalid_argument("message data missing on betChanged?");
    }
    if (id == Id::betClosed && !hasBet) {
        throw std::invalid_argument("message data missing on betClosed?");
    }
    dispatch(GameUiMessage{id, bet});
}

}  // namespace quenzy
