#pragma once

#include <string>

#include "Baker/Sound/Clip.hpp"
#include "Baker/Sound/Orchestra.hpp"
#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {

/// Turns scores into finished sounds. Any number of threads may use one studio; a score always gives the same
/// bytes.
class Studio {
public:
    /// The layers played, mixed, put into their room and brought to the score's loudness.
    Clip perform(const Score& score) const;
    /// The performance as an MP3 file. Fails on a sound that begins on a step, booms where its kind must not,
    /// rings a note off tune or steps where it loops.
    std::string record(const Score& score) const;

private:
    mutable std::mutex bankLock_;
    // Never plays. FluidSynth sets itself up with its first synthesiser, which must not happen on two
    // threads.
    Orchestra resident_{bankLock_};
};

}  // namespace quenzy::baker
