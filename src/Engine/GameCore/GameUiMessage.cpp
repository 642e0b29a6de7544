#include "Engine/GameCore/GameUiMessage.hpp"

#include <stdexcept>

namespace quenzy {

void GameUiMessage::dispatchMessage(Id id, int winline, Credits linebet) {
    const bool hasBet = winline > 0 && linebet > Credits::zero();
    if (id == Id::betChanged && !hasBet) {
        throw std::invalid_argument("message data missing on betChanged?");
    }
    if (id == Id::betClosed && !hasBet) {
        throw std::invalid_argument("message data missing on betClosed?");
    }
    dispatch(GameUiMessage{id, winline, linebet});
}

}  // namespace quenzy
