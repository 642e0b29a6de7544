/*
 * Names a state by its number; those above ENGINE_STATES count from 1, so ENGINE_STATES + 3 gives
 * TITLE_STATE_3.
 */
#include "Soak/StateNames.hpp"

#include <fmt/format.h>

namespace quenzy::soak {

std::string nameOf(State state) {
    const int number = static_cast<int>(state);
    if (number > ENGINE_STATES) {
        return fmt::format("TITLE_STATE_{}", number - ENGINE_STATES);
    }
    return stateName(state);
}

}  // namespace quenzy::soak
