/*
 * Puts the media folder's compiled-in path in front of a relative one.
 */
#include "Baker/Driver/Sources.hpp"

namespace quenzy::baker {

std::string sourcePath(std::string_view relative) {
    return std::string(QUENZY_MEDIA_DIR "/").append(relative);
}

}  // namespace quenzy::baker
