#pragma once

#include "Services/GameCoreFiles.hpp"

namespace quenzy {

/// The catalogue of the shared pictures and sounds. Building one puts the sounds of the game panel,
/// the reels and the gamble into the sound cache.
struct GameCoreRes : GameCoreFiles {
    GameCoreRes();
};

}  // namespace quenzy
