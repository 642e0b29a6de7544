/*
 * Turns written music into notes, taking the words of the text from left to right. A word opens a
 * repeat, sets the loudness, checks a bar line, calls up a phrase, or strikes, holds or runs
 * notes. Time, length, loudness and key shift carry over from word to word. Repeats and phrases
 * recurse into the same reader, so a length or loudness set inside them stays in force afterwards,
 * while a phrase's shift is undone.
 */
#include "Baker/Sound/Notation.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "Baker/Sound/GeneralMidi.hpp"
#include "Baker/Sound/Words.hpp"

namespace quenzy::baker {
namespace {

constexpr double BEATS_PER_WHOLE_NOTE = 4;
constexpr int MOST_REPEATS = 128;
constexpr int DEEPEST_PHRASE = 8;
constexpr int WIDEST_SHIFT = 48;
constexpr double BAR_TOLERANCE = 1e-6;

struct Dynamic {
    std::string_view name;
    int velocity;
};
constexpr std::array DYNAMICS{Dynamic{"pp", 44}, Dynamic{"p", 60},  Dynamic{"mp", 78},
                              Dynamic{"mf", 96}, Dynamic{"f", 112}, Dynamic{"ff", 127}};

struct Chord {
    std::string_view name;
    std::string_view intervals;
};
constexpr std::array CHORDS{Chord{"maj", "0 4 7"},     Chord{"m", "0 3 7"},       Chord{"5", "0 7 12"},
                            Chord{"6", "0 4 7 9"},     Chord{"7", "0 4 7 10"},    Chord{"m7", "0 3 7 10"},
                            Chord{"maj7", "0 4 7 11"}, Chord{"add9", "0 4 7 14"}, Chord{"sus", "0 5 7"},
                            Chord{"dim", "0 3 6 9"}};

std::vector<int> chordOn(int root, std::string_view name) {
    const auto* const chord = std::ranges::find(CHORDS, name, &Chord::name);
    if (chord == CHORDS.end()) {
        throw ScoreError(fmt::format("there is no chord '{}'", name));
    }
    std::vector<int> keys;
    for (const std::string& interval : splitAt(chord->intervals)) {
        keys.push_back(root + std::stoi(interval));
    }
    return keys;
}

/// "4" is a quarter note, "8." a dotted eighth, "12" an eighth of a triplet.
double beatsOf(std::string_view value) {
    const bool isDotted = value.ends_with('.');
    value.remove_suffix(isDotted ? 1 : 0);
    // "8." gives 4 / 8 * 1.5 = 0.75 beats, and "12" a third of a beat.
    return BEATS_PER_WHOLE_NOTE / integerIn(value, 1, 128) * (isDotted ? 1.5 : 1);
}

/// Brackets need no spaces around them.
std::vector<std::string> wordsOf(std::string_view text) {
    std::string spaced;
    for (const char letter : text) {
        // A closing bracket gets a space before it but none after, so "(G4 r)*3" splits into "(",
        // "G4", "r" and ")*3", with the count still attached.
        spaced += letter == '(' ? " ( " : letter == ')' ? " )" : std::string(1, letter);
    }
    return splitAt(spaced);
}

// Expects `words` to begin with "(" and returns the index of the word that brings the depth back
// to 0, so nested brackets are passed over.
std::size_t closingBracketOf(std::span<const std::string> words) {
    int depth = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        depth += words[i] == "(" ? 1 : words[i].starts_with(')') ? -1 : 0;
        if (depth == 0) {
            return i;
        }
    }
    throw ScoreError("a bracket is never closed");
}

}  // namespace

void Notation::read(std::string_view text) {
    readWords(wordsOf(text));
}

void Notation::readWords(Words words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "(") {
            i += readRepeat(words.subspan(i));
        } else {
            readWord(words[i]);
        }
    }
}

std::size_t Notation::readRepeat(Words words) {
    const std::size_t close = closingBracketOf(words);
    for (int left = integerIn(cutAt(words[close], "*").second, 1, MOST_REPEATS); left > 0; --left) {
        // A pass starts from the state the one before it left: from a length of 1 beat, "(D4
        // E4/8)*2" gives D4 one beat the first time and half a beat the second.
        readWords(words.subspan(1, close - 1));
    }
    return close;
}

void Notation::readWord(const std::string& word) {
    if (const auto* const dynamic = std::ranges::find(DYNAMICS, word, &Dynamic::name);
        dynamic != DYNAMICS.end()) {
        velocity_ = dynamic->velocity;
    } else if (word == "|") {
        checkBarLine();
    } else if (word.starts_with('$')) {
        readPhrase(std::string_view(word).substr(1));
    } else {
        readEvent(word);
    }
}

void Notation::readPhrase(std::string_view reference) {
    const auto sign = reference.find_first_of("+-");
    const std::string name(reference.substr(0, sign));
    const auto phrase = context_.phrases.find(name);
    if (phrase == context_.phrases.end()) {
        throw ScoreError(fmt::format("there is no phrase '{}'", name));
    }
    // Depth alone is counted: the ninth level of nesting throws, which ends a phrase that refers
    // to itself.
    if (++phraseDepth_ > DEEPEST_PHRASE) {
        throw ScoreError(fmt::format("the phrase '{}' contains itself", name));
    }
    // The sign stays with the number, so "$riff-12" finds the phrase "riff" and lowers it by 12
    // keys. Shifts of nested phrases add up.
    const int shift =
        sign == std::string_view::npos ? 0 : integerIn(reference.substr(sign), -WIDEST_SHIFT, WIDEST_SHIFT);
    shift_ += shift;
    read(phrase->second);
    shift_ -= shift;
    --phraseDepth_;
}

void Notation::readEvent(std::string_view word) {
    const auto [what, value] = cutAt(word, "/");
    // Without a value the last length holds, so in "C4/8 E4" both notes are eighths.
    if (!value.empty()) {
        length_ = beatsOf(value);
    }
    if (what == "r") {
        // A rest adds no notes but still moves `lastStrike_`, so a tie after it lengthens the
        // silence and not the note before.
        strike({});
    } else if (what == "_") {
        hold();
    } else if (const auto [first, last] = cutAt(what, ".."); !last.empty()) {
        run(keyOfNote(first), keyOfNote(last));
    } else if (const auto [from, to] = cutAt(what, "~"); !to.empty()) {
        strike({keyOfNote(from)}, keyOfNote(to) - keyOfNote(from));
    } else {
        strike(keysOf(what));
    }
}

void Notation::checkBarLine() const {
    // Time runs on from the start of the music, so this is the signed distance to the nearest bar
    // line: with 4 beats per bar, 4.5 gives 0.5, too long, and 3.5 gives -0.5, too short.
    const double beats = std::remainder(now_, context_.beatsPerBar);
    if (std::abs(beats) > BAR_TOLERANCE) {
        throw ScoreError(
            fmt::format("a bar is {:.3g} beats too {}", std::abs(beats), beats > 0 ? "long" : "short"));
    }
}

void Notation::hold() {
    for (Note& note : std::span(notes_).subspan(lastStrike_)) {
        note.length += length_;
    }
    now_ += length_;
}

void Notation::run(int from, int to) {
    const int direction = to > from ? 1 : -1;
    // `to` is struck after the loop, so the run ends on it even where the scale steps past it.
    // Equal ends give one note.
    for (int key = from; (to - key) * direction > 0; key = context_.scale.step(key, direction)) {
        strike({key});
    }
    strike({to});
}

void Notation::strike(const std::vector<int>& keys, int slide) {
    // Set before the notes are added, so that a tie lengthens the whole chord.
    lastStrike_ = notes_.size();
    for (const int key : keys) {
        notes_.push_back(
            {.start = now_, .length = length_, .key = key + shift_, .velocity = velocity_, .slide = slide});
    }
    now_ += length_;
}

std::vector<int> Notation::keysOf(std::string_view chord) const {
    std::vector<int> keys;
    for (const std::string& member : splitAt(chord, "+")) {
        if (const auto [root, name] = cutAt(member, "^"); !name.empty()) {
            std::ranges::copy(chordOn(keyOfNote(root), name), std::back_inserter(keys));
        } else {
            keys.push_back(context_.isKit ? keyOfDrum(member) : keyOfNote(member));
        }
    }
    return keys;
}

}  // namespace quenzy::baker
