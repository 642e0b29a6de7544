/*
 * Converts between note names, MIDI keys and frequencies, and walks along a scale. A Scale keeps
 * only which of the twelve places in an octave it contains, so it repeats in every octave.
 */
#include "Baker/Sound/Scale.hpp"

#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "Baker/Sound/Score.hpp"
#include "Baker/Sound/Words.hpp"

namespace quenzy::baker {
namespace {

constexpr std::string_view KEYBOARD = "C.D.EF.G.A.B";
constexpr int CONCERT_KEY = 69;
constexpr double CONCERT_HERTZ = 440;

int placeInOctave(int key) {
    // The second remainder keeps keys below 0 in range: -1 gives 11.
    return (key % SEMITONES_PER_OCTAVE + SEMITONES_PER_OCTAVE) % SEMITONES_PER_OCTAVE;
}

}  // namespace

int keyOfNote(std::string_view name) {
    const bool isPlain = name.size() == 2;
    const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (!(isPlain || isAltered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') {
        throw ScoreError(fmt::format("'{}' is not a note", name));
    }
    const int accidental = isPlain ? 0 : (name[1] == '#' ? 1 : -1);
    const int octave = name.back() - '0';
    // A letter's index in KEYBOARD is its semitone above C, so "F#3" is 4 * 12 + 5 + 1 = 54.
    return (octave + 1) * SEMITONES_PER_OCTAVE + static_cast<int>(KEYBOARD.find(name[0])) + accidental;
}

double ratioOf(double semitones) {
    return std::exp2(semitones / SEMITONES_PER_OCTAVE);
}

double hertzOf(int key) {
    return CONCERT_HERTZ * ratioOf(key - CONCERT_KEY);
}

Scale::Scale(std::string_view letters) {
    for (const std::string& letter : splitAt(letters, ",")) {
        // The octave is arbitrary, since only the place within it is kept.
        notes_.set(placeInOctave(keyOfNote(letter + "4")));
    }
    if (notes_.none()) {
        throw ScoreError("a scale needs notes");
    }
}

int Scale::step(int key, int steps) const {
    // Only keys in the scale count as steps: in C major, 2 steps from 60 pass 61, 62 and 63 to
    // reach 64. The loop ends because the constructor refuses an empty scale.
    for (int left = std::abs(steps); left > 0;) {
        key += steps > 0 ? 1 : -1;
        left -= notes_.test(placeInOctave(key)) ? 1 : 0;
    }
    return key;
}

}  // namespace quenzy::baker
