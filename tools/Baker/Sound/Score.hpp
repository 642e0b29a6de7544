#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace quenzy::baker {

/// A score that cannot be read or played.
class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Values spread evenly over a span of time and joined by straight lines.
struct Curve {
    std::vector<double> points;

    /// The value at `progress`, from 0 (the first point) to 1 (the last).
    double at(double progress) const;
};

/// One key held down. Times are in beats, which are quarter notes.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
    int slide = 0;  ///< semitones that the pitch glides while the key is held

    bool operator==(const Note&) const = default;
};

/// A General MIDI program or drum kit.
struct Instrument {
    int program = 0;
    bool isKit = false;
};

/// Notes for one instrument of the sound bank.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double gate = 0.95;  ///< how much of its length a note is held
    double strum = 0;    ///< seconds between the notes of a chord
};

/// A sound that no instrument makes: one synthesised grain, struck once or many times.
struct Effect {
    enum class Kind { Noise, Sweep, Click, Chime, Coin, Voice };

    Kind kind = Kind::Noise;
    double duration = 0.1;       ///< of one grain, in seconds
    Curve pitch{{1000}};         ///< in hertz
    std::optional<Curve> shape;  ///< the grain's amplitude; without one it is struck and dies away
    double resonance = 1;        ///< how narrow a noise is
    double buzz = 0;             ///< how many overtones a sweep has, 0 to 1
    double vibrato = 0;          ///< in semitones
    double rate = 6;             ///< of the vibrato, in hertz
    double rough = 0;            ///< how hoarse a voice is, 0 to 1
    std::string vowels = "a";    ///< what a voice's mouth passes through

    int times = 1;
    double over = 0;     ///< seconds that the repeats share
    double ease = 1;     ///< above 1 the repeats slow down, below 1 they speed up
    double rise = 0;     ///< semitones from the first repeat to the last
    double scatter = 0;  ///< how much the repeats differ in time, pitch, strength and place, 0 to 1
};

/// One line of a score, and its place in the mix.
struct Layer {
    std::variant<Track, Effect> source;
    std::string origin;  ///< "file:line", for error messages
    double start = 0;    ///< in seconds
    double level = 0;    ///< in decibels; all layers at 0 are equally loud
    double pan = 0;      ///< -1 (left) to 1 (right)
    Curve swell{{1}};    ///< the amplitude over the whole layer
};

/// Everything that makes one sound file.
struct Score {
    std::string fileName;
    std::string origin;
    double tempo = 120;            ///< beats a minute
    double loudness = -20;         ///< integrated, in LUFS; set by the kind of sound
    bool mayBoom = true;           ///< whether most of its energy may lie in the bass; set by the kind
    double room = 0.25;            ///< from 0 (dry) to 1 (a cave)
    std::optional<double> length;  ///< seconds by which the sound has died away
    std::optional<double> loop;    ///< seconds after which the sound begins again
    double secondsPerBar = 2;
    std::optional<double> longest;  ///< seconds by which the animation that it plays with has ended
    std::vector<Layer> layers;

    double secondsPerBeat() const { return 60 / tempo; }
};

}  // namespace quenzy::baker
