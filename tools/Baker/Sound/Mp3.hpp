#pragma once

#include <string>

#include "Baker/Sound/Clip.hpp"

namespace quenzy::baker {

enum class Playback { Once, Looped };

/// The bytes of an MP3 file that a gapless decoder turns back into exactly as many frames as the clip has.
std::string encodeMp3(const Clip& clip, Playback playback);

}  // namespace quenzy::baker
