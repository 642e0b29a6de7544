#pragma once

#include "Baker/Sound/Clip.hpp"

namespace quenzy::baker {

/// Puts the clip into a room, from 0 (dry) to 1 (a cave), and lengthens it by the room's echo.
void addReverb(Clip& clip, double room);

}  // namespace quenzy::baker
