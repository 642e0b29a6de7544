#pragma once

#include <bitset>
#include <string_view>

namespace quenzy::baker {

constexpr int SEMITONES_PER_OCTAVE = 12;

/// The MIDI key of a note name such as "C4" (60), "F#3" or "Bb5".
int keyOfNote(std::string_view name);

/// The factor by which `semitones` raise a frequency.
double ratioOf(double semitones);

/// The frequency of a MIDI key, in hertz.
double hertzOf(int key);

/// The notes that runs and series move along.
class Scale {
public:
    /// From note letters with commas between: "D,Eb,F#,G,A,Bb,C".
    explicit Scale(std::string_view letters);

    /// The key `steps` notes of the scale above `key`, or below it when `steps` is negative.
    int step(int key, int steps) const;

private:
    std::bitset<SEMITONES_PER_OCTAVE> notes_;
};

}  // namespace quenzy::baker
