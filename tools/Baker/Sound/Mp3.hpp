#pragma once

#include <cstddef>
#include <string>

#include "Baker/Sound/Clip.hpp"

namespace quenzy::baker {

enum class Playback { Once, Looped };

/// Frames of silence before a sound played once. The coder spreads the noise of its quantisation over a whole
/// granule of 576 frames, also before a sound's onset, so a sound that began at once would begin decoded on
/// that noise: a click. It begins on a granule of silence instead, 13 ms.
constexpr std::size_t MP3_LEAD = 576;

/// The bytes of an MP3 file that a gapless decoder turns back into the clip: a loop exactly, a sound played
/// once after `MP3_LEAD`.
std::string encodeMp3(const Clip& clip, Playback playback);

}  // namespace quenzy::baker
