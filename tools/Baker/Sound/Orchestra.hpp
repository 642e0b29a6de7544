#pragma once

#include <memory>
#include <mutex>

#include "Baker/Sound/Clip.hpp"
#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {

/// A FluidSynth synthesiser with the General MIDI sound bank, which plays one track at a time. For one
/// thread.
class Orchestra {
public:
    /// FluidSynth keeps one copy of each sample for all synthesisers, and loads and frees it as they choose
    /// instruments and close. Those steps take turns under `bankLock`, which every orchestra that may play at
    /// the same time shares: otherwise a sample is freed under another synthesiser's notes.
    explicit Orchestra(std::mutex& bankLock);
    ~Orchestra();
    Orchestra(const Orchestra&) = delete;
    Orchestra& operator=(const Orchestra&) = delete;

    /// The track, dry, until its last note has died away.
    Clip play(const Track& track, double secondsPerBeat);

private:
    struct Synth;
    std::mutex& bankLock_;
    std::unique_ptr<Synth> synth_;
};

}  // namespace quenzy::baker
