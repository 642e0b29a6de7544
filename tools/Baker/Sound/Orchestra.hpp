#pragma once

#include <memory>

#include "Baker/Sound/Clip.hpp"
#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {

/// A FluidSynth synthesiser with the General MIDI sound bank, which plays one track at a time. For one
/// thread.
class Orchestra {
public:
    Orchestra();
    ~Orchestra();

    /// The track, dry, until its last note has died away.
    Clip play(const Track& track, double secondsPerBeat);

private:
    struct Synth;
    std::unique_ptr<Synth> synth_;
};

}  // namespace quenzy::baker
