#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace quenzy::soak {

/// What a trip into a title could leave behind, by kind: texture memory, listeners, timers, objects
/// on the stage. The lobby at rest must be back at the same figures after each trip.
using Census = std::map<std::string, std::size_t>;

Census takeCensus();
/// Kind by kind, the lower figure.
Census fewest(const Census& one, const Census& other);

/// The texture memory in use and the pictures on the stage that hold it, most memory first, such as
/// "1.92 MB in SplashScreen_Media_GFX_startscreen.png, ParticleSystem_Media_GFX_stars.png x12".
std::string textureHolders();

/// The kinds whose figures have grown, each with both figures; empty if none.
std::string growth(const Census& before, const Census& after);

}  // namespace quenzy::soak
