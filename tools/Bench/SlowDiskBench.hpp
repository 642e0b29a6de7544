#pragma once

#include "Bench/AutoplayBench.hpp"

namespace quenzy {

/// The hour of autoplay on a disk whose every sync takes 10 ms more.
struct SlowDiskFigures {
    AutoplayFigures autoplay;
    /// Every sync of the run, and those that a frame waited for.
    int syncs = 0;
    int frameSyncs = 0;
};

SlowDiskFigures measureSlowDisk(std::chrono::minutes gameTime);

}  // namespace quenzy
