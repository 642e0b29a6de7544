#pragma once

#include <map>
#include <string>

namespace quenzy::baker {

/// Per sound that an animation cuts off, from the tables that the game plays: the seconds by which it must
/// have ended. A symbol's sound is faded out after the passes of the shortest animation that it plays with,
/// times their length, and the 300 ms over which the sprites fade; a seal's call in Quimbly is let go when
/// the last of its three stages ends.
std::map<std::string, double> soundDeadlines();

}  // namespace quenzy::baker
