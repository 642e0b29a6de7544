#pragma once

#include <string>

#include "Engine/GameCore/State.hpp"

namespace quenzy::soak {

/// The engine's states that a title can be in, in their order.
inline constexpr int ENGINE_STATES = static_cast<int>(State::DOUBLE_UP_NEWCARD);

/// The engine's name of a state; a title's own is "TITLE_STATE_<n>".
std::string nameOf(State state);

}  // namespace quenzy::soak
