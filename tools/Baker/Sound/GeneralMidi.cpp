/*
 * Turns the names of instruments and drums into MIDI numbers. A name's number is its place in a
 * list separated by spaces, so inserting, removing or reordering a name renumbers those after it.
 * Drum kits have a small table of their own, which is consulted before the instruments. A name
 * found nowhere raises a `ScoreError`.
 */
#include "Baker/Sound/GeneralMidi.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "Baker/Sound/Words.hpp"

namespace quenzy::baker {
namespace {

// In the order of their program numbers.
constexpr std::string_view PROGRAMS =
    "piano bright-piano electric-grand honky-tonk electric-piano fm-piano harpsichord clavinet celesta "
    "glockenspiel music-box vibraphone marimba xylophone tubular-bells dulcimer drawbar-organ "
    "percussive-organ rock-organ church-organ reed-organ accordion harmonica bandoneon nylon-guitar "
    "steel-guitar jazz-guitar clean-guitar muted-guitar overdriven-guitar distorted-guitar "
    "guitar-harmonics upright-bass finger-bass picked-bass fretless-bass slap-bass pop-bass synth-bass "
    "rubber-bass violin viola cello contrabass tremolo-strings pizzicato harp timpani strings "
    "slow-strings synth-strings soft-synth-strings choir oohs synth-voice orchestra-hit trumpet trombone "
    "tuba muted-trumpet horn brass synth-brass soft-synth-brass soprano-sax alto-sax tenor-sax "
    "baritone-sax oboe english-horn bassoon clarinet piccolo flute recorder pan-flute bottle shakuhachi "
    "whistle ocarina square-lead saw-lead calliope chiff charang voice-lead fifths bass-lead fantasia "
    "warm-pad polysynth choir-pad bowed-glass metal-pad halo sweep-pad ice-rain soundtrack crystal "
    "atmosphere brightness goblins echoes sci-fi sitar banjo shamisen koto kalimba bagpipe fiddle shanai "
    "tinkle-bell agogo steel-drum woodblock taiko melodic-tom synth-drum reverse-cymbal fret-noise breath "
    "seashore bird telephone helicopter applause gunshot ";

// In the order of their keys.
constexpr int FIRST_DRUM_KEY = 35;
// "deep-kick" is key 35, "snare" 38 and the last, "castanets", 85. The pieces of the literal are
// joined as they stand, so each needs its closing space to keep two names from running together.
constexpr std::string_view DRUMS =
    "deep-kick kick rim snare clap tight-snare floor-tom hat high-floor-tom pedal-hat low-tom open-hat "
    "mid-tom high-mid-tom crash high-tom ride china ride-bell tambourine splash cowbell cymbals vibraslap "
    "second-ride bongo low-bongo muted-conga conga low-conga timbale low-timbale agogo low-agogo cabasa "
    "maracas short-whistle long-whistle guiro long-guiro claves block low-block muted-cuica cuica "
    "muted-triangle triangle shaker sleigh-bells bell-tree castanets ";

// Kits are numbered apart from the instruments: 40 is "brushes" here but "violin" in `PROGRAMS`.
// `isKit` in the result tells the two apart.
struct Kit {
    std::string_view name;
    int program;
};
constexpr std::array KITS{Kit{"drums", 0}, Kit{"brushes", 40}, Kit{"orchestra-drums", 48}};

// Counts from 0, so "piano" gives 0. `kind` serves only the error message.
int placeOf(std::string_view name, std::string_view list, std::string_view kind) {
    const std::vector<std::string> names = splitAt(list);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw ScoreError(fmt::format("there is no {} '{}'", kind, name));
    }
    return static_cast<int>(found - names.begin());
}

}  // namespace

Instrument instrumentNamed(std::string_view name) {
    // A kit's name would hide an instrument of the same name, so the two sets must stay distinct.
    if (const auto* const kit = std::ranges::find(KITS, name, &Kit::name); kit != KITS.end()) {
        return {.program = kit->program, .isKit = true};
    }
    return {.program = placeOf(name, PROGRAMS, "instrument")};
}

int keyOfDrum(std::string_view name) {
    return FIRST_DRUM_KEY + placeOf(name, DRUMS, "drum");
}

}  // namespace quenzy::baker
