/*
 * Sends bonus messages, and throws before anything is dispatched if a choice lacks its selection.
 */
#include "Titles/Common/BonusGameMessage.hpp"

#include <stdexcept>

namespace quenzy {

void BonusGameMessage::dispatchMessage(Id id, std::optional<BonusChoice> selected) {
    if (id == Id::choice && !selected) {
        throw std::invalid_argument("message data missing on choice?");
    }
    dispatch(BonusGameMessage{id, selected});
}

}  // namespace quenzy
