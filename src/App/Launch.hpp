#pragma once

#include "App/App.hpp"
#include "App/Flags.hpp"

namespace quenzy {

/// Runs the game in a window until it ends, with the stand-in game server unless another is named, and
/// answers the exit status. Whatever keeps it from starting is told in one line on the error stream.
int launch(const Flags& flags, const App::FirstScreen& firstScreen = {});

}  // namespace quenzy
