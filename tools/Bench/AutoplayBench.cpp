/*
 * Plays a title's autoplay frame by frame and boils the run down to one set of figures. Each frame
 * is timed alone; once per minute of game time the loop also samples resident memory and restarts
 * autoplay if it has stopped. Spins are the difference of the games-played meter, so games from
 * before the run do not count. The percentile and the worst frame need at least one frame, so
 * gameTime must be a minute or more.
 */
#include "Bench/AutoplayBench.hpp"

#include <algorithm>

#include "Bench/Resident.hpp"
#include "Engine/GameCore/GameUi.hpp"
#include "Rules/TitleKey.hpp"
#include "Support/Playtest/Playtest.hpp"

namespace quenzy {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int FRAMES_PER_MINUTE = 60 * FRAMES_PER_SECOND;
/// Enough that autoplay never runs out within the hour.
constexpr std::int64_t CREDITS = 1'000'000'000;

}  // namespace

AutoplayFigures measureAutoplay(std::chrono::minutes gameTime) {
    test::Playtest game(std::string(TitleKey::CHEZZARO), {.credits = CREDITS});
    AutoplayFigures figures{.gameTime = gameTime};
    const int frames = static_cast<int>(gameTime.count()) * FRAMES_PER_MINUTE;
    std::vector<double> frameTimes;
    frameTimes.reserve(static_cast<std::size_t>(frames));
    const std::int64_t gamesBefore = game.meter(MeterStore::METER_GAMES_PLAYED);
    game.holdSpin();
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point before = Clock::now();
        game.platform().advanceFrames(1);
        frameTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        // Outside the frame's own timing, so that reading memory does not show up as a slow frame.
        // Frame 0 samples too: with the sample after the loop, 60 minutes give 61 values.
        if (frame % FRAMES_PER_MINUTE == 0) {
            figures.resident.push_back(residentMegabytes());
            // Autoplay ends by itself now and then, as a player's would; the player holds SPIN again.
            if (!game.title().gameUi().isAutoPlay() && game.state() == State::INIT) {
                game.holdSpin();
            }
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    figures.resident.push_back(residentMegabytes());
    figures.spins = static_cast<int>(game.meter(MeterStore::METER_GAMES_PLAYED) - gamesBefore);
    figures.simulationSpeed = std::chrono::duration<double>(gameTime).count() / wall;
    std::ranges::sort(frameTimes);
    // The times are in ascending order, so 10,000 frames read index 9,990, with nine frames above
    // it.
    figures.frameP999 = frameTimes[frameTimes.size() * 999 / 1000];
    figures.frameWorst = frameTimes.back();
    return figures;
}

}  // namespace quenzy
