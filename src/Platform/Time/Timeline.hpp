#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Signal.hpp"
#include "Platform/Core/Singleton.hpp"
#include "Platform/Time/Millis.hpp"

namespace quenzy {

class Track;

/// The game clock, and everything that runs on it. Components reach it through their `Scope`.
class Timeline : public Singleton<Timeline> {
public:
    /// The millisecond clock. It moves from frame to frame and stands still within one.
    static Millis now() { return getInstance().now_; }

    /// One frame: ends the steps that are due, the earliest first, moves the tweens that are still
    /// running, and calls the frame listeners.
    void advance(Millis elapsed);

    std::shared_ptr<Track> addTrack();
    Signal<void()>& frameListeners() { return frameListeners_; }
    /// Running sequences, timers and frame listeners.
    std::size_t activeCount() const;

private:
    Track* earliestDue(std::size_t trackCount) const;

    Millis now_{};
    std::vector<std::shared_ptr<Track>> tracks_;
    Signal<void()> frameListeners_;
};

}  // namespace quenzy
