/*
 * Turns the text of a score file into scores, one statement at a time and in the order of the
 * lines. A "defaults" line changes the style that later sounds start from, a "phrase" line stores
 * notes under a name, and a "sound" line appends one score or a numbered series. Any other line is
 * read as a layer and copied into each score of the latest sound. The order matters because each
 * line is read against the defaults, phrases and sound set so far.
 */
#include "Baker/Sound/ScoreReader.hpp"

#include <algorithm>
#include <array>
#include <sstream>

#include <fmt/core.h>

#include "Baker/Sound/GeneralMidi.hpp"
#include "Baker/Sound/Notation.hpp"
#include "Baker/Sound/ScoreOptions.hpp"
#include "Baker/Sound/Words.hpp"

namespace quenzy::baker {
namespace {

constexpr double LONGEST_SOUND = 70;  // seconds; the game keeps its sounds decoded in memory, 12 MB for this
constexpr double TIME_TOLERANCE = 1e-6;
constexpr int HIGHEST_KEY = 127;
constexpr int MOST_IN_SERIES = 99;

struct EffectName {
    std::string_view name;
    Effect::Kind kind;
};
constexpr std::array EFFECTS{
    EffectName{"noise", Effect::Kind::Noise}, EffectName{"sweep", Effect::Kind::Sweep},
    EffectName{"click", Effect::Kind::Click}, EffectName{"chime", Effect::Kind::Chime},
    EffectName{"coin", Effect::Kind::Coin},   EffectName{"voice", Effect::Kind::Voice}};

/// Each kind of sound has its own integrated loudness, so that all sounds of a kind are equally loud wherever
/// they are heard. media/README.md explains the choice. The sounds heard at every spin and under everything
/// must not boom; a win or a fanfare may.
struct Kind {
    std::string_view name;
    double loudness;  // LUFS
    bool mayBoom = false;
};
constexpr std::array KINDS{Kind{"click", -31},        Kind{"mechanism", -27}, Kind{"bed", -29},
                           Kind{"music", -23},        Kind{"tone", -22},      Kind{"win", -20, true},
                           Kind{"fanfare", -20, true}};

// The reference is to an entry of the constant table, so it stays valid.
const Kind& kindNamed(const std::string& name) {
    const auto* const kind = std::ranges::find(KINDS, name, &Kind::name);
    if (kind == KINDS.end()) {
        throw ScoreError(fmt::format("there is no kind of sound '{}'", name));
    }
    return *kind;
}

/// A line of the form "keyword words : notes".
struct Statement {
    std::string origin;
    std::string keyword;
    std::vector<std::string> words;
    std::string notes;
};

/// Drops the comments and joins a line that begins with a bar line to the one before.
std::vector<Statement> statementsOf(const std::string& fileName, std::string_view text) {
    std::vector<Statement> statements;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // The space put in front lets " #" match a comment at the very start of a line, while the
        // sharp in "F#3" has no space before it and stays.
        const auto [head, notes] = cutAt(cutAt(" " + line, " #").first, ":");
        const std::vector<std::string> words = splitAt(head);
        if (words.empty()) {
            continue;
        }
        if (words.front() == "|" && !statements.empty()) {
            // The head still begins with the added space, which keeps these notes apart from the
            // ones before. The statement keeps the origin of its first line.
            statements.back().notes += head;
        } else {
            statements.push_back({fmt::format("{}:{}", fileName, number),
                                  words.front(),
                                  {words.begin() + 1, words.end()},
                                  notes});
        }
    }
    return statements;
}

/// "wolf_x{02..04}" is wolf_x02, wolf_x03 and wolf_x04; a name without braces is itself.
std::vector<std::string> namesOfSeries(const std::string& pattern) {
    const auto [prefix, rest] = cutAt(pattern, "{");
    if (rest.empty()) {
        return {pattern};
    }
    const auto [range, suffix] = cutAt(rest, "}");
    const auto [firstText, lastText] = cutAt(range, "..");
    // The first number is the lower limit for the last one, so a range cannot run backwards.
    const int first = integerIn(firstText, 0, MOST_IN_SERIES);
    std::vector<std::string> names;
    for (int number = first; number <= integerIn(lastText, first, MOST_IN_SERIES); ++number) {
        // Numbers are padded with zeros to the width of the first as written: {02..04} gives 02,
        // while {9..11} gives 9, 10 and 11.
        names.push_back(fmt::format("{}{:0{}}{}", prefix, number, firstText.size(), suffix));
    }
    return names;
}

void readGrain(ScoreOptions& options, Effect& effect) {
    options.take("for", effect.duration, 0.002, LONGEST_SOUND);
    effect.pitch = options.takeCurve("pitch", 20, 16000).value_or(effect.pitch);
    // Has no fallback, unlike the pitch: an absent shape has a meaning of its own.
    effect.shape = options.takeCurve("shape", 0, 1);
    options.take("q", effect.resonance, 0.3, 100);
    options.take("buzz", effect.buzz, 0, 1);
    options.take("vibrato", effect.vibrato, 0, 24);
    options.take("rate", effect.rate, 0.1, 200);
    options.take("rough", effect.rough, 0, 1);
    effect.vowels = options.takeText("vowels").value_or(effect.vowels);
}

Effect readEffect(Effect::Kind kind, ScoreOptions& options) {
    Effect effect{.kind = kind};
    readGrain(options, effect);
    options.take("times", effect.times, 1, 1000);
    options.take("over", effect.over, 0, LONGEST_SOUND);
    options.take("ease", effect.ease, 0.1, 10);
    options.take("rise", effect.rise, -48, 48);
    options.take("scatter", effect.scatter, 0, 1);
    return effect;
}

/// What a "defaults" line sets for the sounds after it, and a "sound" line for itself.
struct Style {
    Score score;
    Scale scale{"C,D,E,F,G,A,B"};
    double beatsPerBar = 4;

    // Changes only what the options name, so the rest keeps the values it had. Leftover options
    // stay for the caller, which may know more of them.
    void read(ScoreOptions& options) {
        options.take("tempo", score.tempo, 20, 400);
        if (const auto kind = options.takeText("kind")) {
            score.loudness = kindNamed(*kind).loudness;
            score.mayBoom = kindNamed(*kind).mayBoom;
        }
        options.take("room", score.room, 0, 1);
        options.take("meter", beatsPerBar, 1, 16);
        if (const auto letters = options.takeText("scale")) {
            scale = Scale(*letters);
        }
    }
};

class ScoreReader {
public:
    explicit ScoreReader(std::string folder) : folder_(std::move(folder)) {}

    void read(const Statement& statement) {
        if (statement.keyword == "defaults") {
            readDefaults(statement);
        } else if (statement.keyword == "phrase") {
            readPhrase(statement);
        } else if (statement.keyword == "sound") {
            beginSound(statement);
        } else {
            addToSound(readLayer(statement));
        }
    }

    const std::vector<Score>& scores() const { return scores_; }

private:
    void readDefaults(const Statement& statement) {
        ScoreOptions options(statement.words);
        // Several "defaults" lines add up: a later one replaces only the settings it names.
        defaults_.read(options);
        options.expectNoneLeft();
    }

    void readPhrase(const Statement& statement) {
        // The size is tested first, so front() is never called on an empty list. A name already in
        // use makes emplace() fail.
        if (statement.words.size() != 1 ||
            !phrases_.emplace(statement.words.front(), statement.notes).second) {
            throw ScoreError("a phrase needs a name of its own");
        }
    }

    void beginSound(const Statement& statement) {
        if (statement.words.empty()) {
            throw ScoreError("a sound needs a name");
        }
        // Must come before the loop, which copies the finished sound_.score into every member of
        // the series. The first word is the name, not an option.
        readSoundOptions(ScoreOptions(std::span(statement.words).subspan(1)));
        // Taken before the new scores are appended, so it marks the first of them.
        seriesStart_ = scores_.size();
        for (const std::string& name : namesOfSeries(statement.words.front())) {
            Score& score = scores_.emplace_back(sound_.score);
            // In the folder "forest", the name "wolf_x02" gives "forest_Media_Audio_wolf_x02.mp3".
            score.fileName = fmt::format("{}_Media_Audio_{}.mp3", folder_, name);
            score.origin = statement.origin;
        }
    }

    void readSoundOptions(ScoreOptions options) {
        // Starts again from the defaults, so that nothing carries over from the sound before.
        sound_ = defaults_;
        sound_.read(options);
        // Comes after the style is read, as it needs the final tempo and meter. At 120 beats a
        // minute and 4 beats a bar, a bar lasts 2 s, so loop=8 means 16 s and the most allowed is
        // 35 bars.
        const double secondsPerBar = sound_.beatsPerBar * sound_.score.secondsPerBeat();
        sound_.score.secondsPerBar = secondsPerBar;
        if (const auto bars = options.takeNumber("loop", 1, LONGEST_SOUND / secondsPerBar)) {
            sound_.score.loop = *bars * secondsPerBar;
        } else {
            // Taken only without a loop: when a line gives both, the length is left over and
            // expectNoneLeft() reports it.
            sound_.score.length = options.takeNumber("length", 0.02, LONGEST_SOUND);
        }
        options.expectNoneLeft();
    }

    // Reads the line once without touching the scores; addToSound() then makes the copies.
    Layer readLayer(const Statement& statement) const {
        ScoreOptions options(statement.words);
        Layer layer{.origin = statement.origin};
        options.take("at", layer.start, 0, LONGEST_SOUND);
        options.take("level", layer.level, -40, 12);
        options.take("pan", layer.pan, -1, 1);
        layer.swell = options.takeCurve("swell", 0, 1).value_or(layer.swell);
        // Effects are looked up first, and any other keyword must be an instrument.
        if (const auto* const effect = std::ranges::find(EFFECTS, statement.keyword, &EffectName::name);
            effect != EFFECTS.end()) {
            layer.source = readEffect(effect->kind, options);
        } else {
            layer.source = readTrack(statement, options, layer.start);
        }
        options.expectNoneLeft();
        return layer;
    }

    Track readTrack(const Statement& statement, ScoreOptions& options, double start) const {
        Track track{.instrument = instrumentNamed(statement.keyword)};
        options.take("gate", track.gate, 0.05, 16);
        options.take("strum", track.strum, 0, 0.5);
        Notation notation({phrases_, sound_.scale, sound_.beatsPerBar, track.instrument.isKit});
        // The notes are read at once, so a phrase has to stand above the layer that uses it.
        notation.read(statement.notes);
        track.notes = notation.notes();
        checkFits(track, start);
        return track;
    }

    void checkFits(const Track& track, double start) const {
        if (track.notes.empty()) {
            throw ScoreError("an instrument needs notes, after a colon");
        }
        const Score& score = sound_.score;
        // A loop sets the end if there is one, then the length, then the limit for all sounds.
        const double end = score.loop.value_or(score.length.value_or(LONGEST_SOUND));
        // Tests when the last note in the list starts, not how long it is held. With at=1 and a
        // start at beat 6, at 120 beats a minute, that is 4 s: it fits a length of 5 but not of 4.
        // The tolerance refuses a note at the very end even when rounding puts it just before.
        if (start + track.notes.back().start * score.secondsPerBeat() > end - TIME_TOLERANCE) {
            throw ScoreError(fmt::format("the notes go on after the sound's end at {:.3g} s", end));
        }
    }

    /// Each member of a series plays the layer one step of the scale above the member before.
    void addToSound(const Layer& layer) {
        if (scores_.empty()) {
            throw ScoreError("a layer needs a 'sound' line before it");
        }
        int steps = 0;
        for (Score& score : std::span(scores_).subspan(seriesStart_)) {
            // The pointer is into this score's own copy of the layer, so raising it leaves the
            // other members alone.
            auto* const track = std::get_if<Track>(&score.layers.emplace_back(layer).source);
            // Effects and drum kits sound the same in each member, since a kit's keys are not
            // moved along the scale.
            if (track != nullptr && !track->instrument.isKit) {
                raise(*track, steps);
            }
            ++steps;
        }
    }

    void raise(Track& track, int steps) const {
        for (Note& note : track.notes) {
            // In C major, the third member takes 2 steps: C4 (60) becomes E4 (64), and E4 becomes
            // G4 (67). The first member takes none and keeps its keys, even those outside the
            // scale, but they are still checked against the keyboard.
            note.key = sound_.scale.step(note.key, steps);
            if (note.key < 0 || note.key > HIGHEST_KEY) {
                throw ScoreError("a note lies off the keyboard");
            }
        }
    }

    std::string folder_;
    Style defaults_;
    Style sound_;
    Notation::Phrases phrases_;
    std::vector<Score> scores_;
    std::size_t seriesStart_ = 0;  // the scores from here on get the layers being read
};

}  // namespace

std::vector<Score> readScores(const std::string& folder, std::string_view text) {
    ScoreReader reader(folder);
    for (const Statement& statement : statementsOf(folder + ".score", text)) {
        try {
            reader.read(statement);
        } catch (const ScoreError& error) {
            // The code below throws without knowing the line, so its place is added here. The
            // first faulty statement ends the reading, and no scores are returned.
            throw ScoreError(fmt::format("{}: {}", statement.origin, error.what()));
        }
    }
    return reader.scores();
}

}  // namespace quenzy::baker
