/*
 * Declares a reader that keeps its place in the music between calls of `read`, so that text read
 * later continues where the earlier text ended, with the length and loudness then in force.
 */
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "Baker/Sound/Scale.hpp"
#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {

/// Reads written music, such as "mf C4/8 E4 (G4 r)*3 | C4^maj/1", into notes.
class Notation {
public:
    using Phrases = std::map<std::string, std::string>;

    // Holds references, so the phrases and the scale must outlive the Notation.
    struct Context {
        const Phrases& phrases;
        const Scale& scale;
        double beatsPerBar = 4;
        bool isKit = false;
    };

    explicit Notation(const Context& context) : context_(context) {}

    void read(std::string_view text);
    const std::vector<Note>& notes() const { return notes_; }

private:
    using Words = std::span<const std::string>;

    void readWords(Words words);
    std::size_t readRepeat(Words words);
    void readWord(const std::string& word);
    void readPhrase(std::string_view reference);
    void readEvent(std::string_view word);
    void checkBarLine() const;
    void hold();
    void run(int from, int to);
    void strike(const std::vector<int>& keys, int slide = 0);
    std::vector<int> keysOf(std::string_view chord) const;

    Context context_;
    std::vector<Note> notes_;
    std::size_t lastStrike_ = 0;  // where the notes that a tie would hold begin
    double now_ = 0;
    // In beats; stays in force until an event names another.
    double length_ = 1;
    int velocity_ = 96;
    // In semitones, the sum of the shifts of the phrases being read.
    int shift_ = 0;
    int phraseDepth_ = 0;
};

}  // namespace quenzy::baker
