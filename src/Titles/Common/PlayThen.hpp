#pragma once

#include <functional>
#include <string_view>

#include "Platform/Core/Scope.hpp"

namespace quenzy {

/// Plays a loaded sound and goes on when it has ended. If it cannot be played, a pause takes its place.
void playThen(Scope& scope, std::string_view sound, const std::function<void()>& next);

}  // namespace quenzy
