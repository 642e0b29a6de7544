/*
 * Makes the slow disk before the game opens its files, on the thread that then runs the frames, so
 * that the maker's syncs are those a frame waited for.
 */
#include "Bench/SlowDiskBench.hpp"

#include "Bench/SlowDisk.hpp"

namespace quenzy {

SlowDiskFigures measureSlowDisk(std::chrono::minutes gameTime) {
    const SlowDisk disk;
    SlowDiskFigures figures{.autoplay = measureAutoplay(gameTime)};
    figures.syncs = disk.syncs();
    figures.frameSyncs = disk.syncsOnMakersThread();
    return figures;
}

}  // namespace quenzy
