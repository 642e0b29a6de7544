#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Bench/TransitionBench.hpp"

namespace quenzy {

/// The frames of one scene: the game's, and a bare SDL loop's drawing the same pictures.
struct SceneFigures {
    std::string scene;
    int frames = 0;
    /// In milliseconds: summed while the scene plays, then the means.
    double gameFrame = 0;
    double bareFrame = 0;

    SceneFigures averaged() const { return {scene, frames, gameFrame / frames, bareFrame / frames}; }
    double ratio() const { return gameFrame / bareFrame; }
};

/// What the real SDL back end measures in one run.
struct WindowFigures {
    std::string renderer;
    bool isVirtualDisplay = false;
    std::vector<SceneFigures> scenes;
    /// From the start of the program to its first frame on screen, in milliseconds.
    double firstFrame = 0;
    /// A title's construction, its files being in place, in milliseconds.
    double titleBuild = 0;
    /// Processor time per wall time of a screen that waits for the player, paced as the game paces it:
    /// the lobby with its pulsing COLLECT button and titles at rest, by name.
    std::vector<std::pair<std::string, double>> idleShares;
    /// Resident memory, in megabytes: the game's while it spins, and the bare loop's estimate.
    double gameResident = 0;
    double bareResident = 0;
    TransitionFigures transitions;

    /// The worst scene's.
    double frameRatio() const;
    /// The worst of the idle shares.
    double idleCoreShare() const;
};

/// Plays the lobby's fireworks, Chezzaro's spinning reels and Velmorra's bonus show in a real window,
/// on a fresh data folder inside `scratch`.
WindowFigures measureWindow(const std::filesystem::path& scratch,
                            std::chrono::steady_clock::time_point started);

}  // namespace quenzy
