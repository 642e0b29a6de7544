#pragma once

#include <chrono>
#include <vector>

namespace quenzy {

/// An hour of autoplay on the headless back end, frame by frame.
struct AutoplayFigures {
    std::chrono::minutes gameTime{};
    int spins = 0;
    /// Game time per wall time.
    double simulationSpeed = 0;
    /// The wall time of the game's own work in a frame, in milliseconds: the 99.9th percentile and the worst.
    double frameP999 = 0;
    double frameWorst = 0;
    /// Resident memory in megabytes, once a minute of game time.
    std::vector<double> resident;

    /// From the end of the first minute to the end, in megabytes.
    double residentGrowth() const { return resident.size() < 2 ? 0 : resident.back() - resident[1]; }
};

/// Plays Chezzaro's autoplay for that long; every spin books its meters in the database.
AutoplayFigures measureAutoplay(std::chrono::minutes gameTime);

}  // namespace quenzy
