#pragma once

#include <string>
#include <vector>

#include "Services/AppSettings.hpp"

namespace quenzy {

class Rig;

/// The slowest frame of a stretch of play, and how its time was spent.
struct WorstFrame {
    /// In milliseconds, like the rest.
    double total = 0;
    /// The input that arrived in it, the tick of game time and the audio update.
    double update = 0;
    /// Drawing the stage and handing it to the renderer.
    double present = 0;
    /// The slowest update of any frame, which a slow present elsewhere would hide: the game's own work.
    double worstUpdate = 0;
    int frames = 0;

    void add(double updateTime, double presentTime);
};

/// The worst frame of each of the moments at which a player meets something new.
struct TransitionFigures {
    struct Transition {
        std::string name;
        WorstFrame worst;
    };
    std::vector<Transition> transitions;

    /// The one whose worst frame is the slowest. Throws if there are none.
    const Transition& worst() const;
    /// Its fields of the bench's JSON, without the braces around them.
    std::string json() const;
    void printTable() const;
};

/// Plays them in a real window, from the start of the app to the lobby, into titles and back, on the
/// rig's data folder.
TransitionFigures measureTransitions(Rig& rig, const AppSettings& settings);

}  // namespace quenzy
