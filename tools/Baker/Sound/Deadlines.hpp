#pragma once

#include <map>
#include <string>

namespace quenzy::baker {

/// Per sound of a symbol, from the tables that the game plays: the seconds after which the win presentation
/// fades it out, which are the passes of the shortest animation that it plays with, times their length,
/// and the 300 ms over which the sprites fade.
std::map<std::string, double> symbolSoundDeadlines();

}  // namespace quenzy::baker
