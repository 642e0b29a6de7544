/*
 * Moves the clock and drives the tracks in a fixed order: due steps end, running ones are shown,
 * finished tracks are dropped, and the frame listeners come last. Errors from callbacks go to
 * ErrorTrap, so that the other tracks are still served.
 */
#include "Platform/Time/Timeline.hpp"

#include <span>

#include "Platform/Core/ErrorTrap.hpp"
#include "Platform/Time/Track.hpp"

namespace quenzy {
namespace {

/// A sequence in which a step has failed goes no further.
template <typename Action>
void runOrCancel(Track& track, Action action) {
    ErrorTrap::run([&] {
        try {
            action();
        } catch (...) {
            track.cancel();
            throw;
        }
    });
}

}  // namespace

void Timeline::advance(Millis elapsed) {
    now_ += elapsed;
    // Whatever this frame's callbacks start waits for the next frame.
    const std::size_t trackCount = tracks_.size();
    const auto listeners = frameListeners_.listeners();

    // The search starts again after each step, since a callback may cancel tracks and a track may
    // be due twice. In a frame of 50 ms, steps due at 10 and 20 on one track and at 15 on another
    // end in the order 10, 15, 20.
    while (Track* track = earliestDue(trackCount)) {
        runOrCancel(*track, [&] { track->finishStep(now_); });
    }
    for (std::size_t index = 0; index < trackCount; ++index) {
        // Callbacks may add tracks and make the vector move its pointers, but the Track itself
        // stays where it is.
        Track& track = *tracks_[index];
        runOrCancel(track, [&] { track.show(now_); });
    }
    std::erase_if(tracks_, [](const auto& track) { return !track->isActive(); });

    for (const auto& listener : listeners) {
        ErrorTrap::run(listener);
    }
}

// A track without steps counts as inactive and is dropped by the next sweep in advance(), so
// append its first step before that.
std::shared_ptr<Track> Timeline::addTrack() {
    return tracks_.emplace_back(std::make_shared<Track>(now_));
}

std::size_t Timeline::activeCount() const {
    const auto isActive = [](const auto& track) { return track->isActive(); };
    return std::count_if(tracks_.begin(), tracks_.end(), isActive) + frameListeners_.size();
}

Track* Timeline::earliestDue(std::size_t trackCount) const {
    Track* earliest = nullptr;
    for (const auto& track : std::span(tracks_).first(trackCount)) {
        const bool isDue = track->isActive() && hasCome(track->due(), now_);
        // Moments within a microsecond count as equal, and the track added first then wins.
        if (isDue && (earliest == nullptr || !hasCome(earliest->due(), track->due()))) {
            earliest = track.get();
        }
    }
    return earliest;
}

}  // namespace quenzy
