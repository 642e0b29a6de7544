// Every sound of the game, from the scores in this folder.

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <fmt/core.h>

#include "Baker/Driver/Bakery.hpp"
#include "Baker/Driver/Sources.hpp"
#include "Baker/Sound/Deadlines.hpp"
#include "Baker/Sound/Master.hpp"
#include "Baker/Sound/ScoreBook.hpp"
#include "Baker/Sound/Studio.hpp"
#include "Services/GameCoreFiles.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy::baker {
namespace {

/// Where each sound goes: those that have a score, and those that the game names, which must have one.
std::map<std::string, Output> outputsOf(const ScoreBook& book) {
    // Keyed by file name, so a sound that both the book and the game name gets one output. The
    // titles come last, and their assignment replaces an earlier output of the same name.
    std::map<std::string, Output> outputs;
    for (const auto& names : {book.fileNames(), GameCoreFiles().allSounds()}) {
        for (const std::string& name : names) {
            outputs[name] = resource(name);
        }
    }
    for (const TitleData& title : allTitleData()) {
        const TitleRules rules = title.makeRules();
        for (const ContentFile& file : rules.symbols->downloadContent()) {
            if (file.name.ends_with(".mp3")) {
                outputs[file.name] = titleFile(rules.symbols->folder, file.name);
            }
        }
    }
    return outputs;
}

/// The scores, each told when the animation that it plays with ends.
std::map<std::string, Score> scoresOf(const ScoreBook& book, const std::map<std::string, Output>& outputs) {
    const std::map<std::string, double> deadlines = soundDeadlines();
    std::map<std::string, Score> scores;
    for (const auto& [name, output] : outputs) {
        Score score = book.scoreFor(name);
        // A sound without a deadline keeps the `longest` that the book gave it.
        if (const auto deadline = deadlines.find(name); deadline != deadlines.end()) {
            score.longest = deadline->second;
        }
        scores.emplace(name, std::move(score));
    }
    return scores;
}

std::string partialOf(const std::optional<Partial>& partial) {
    if (!partial) {
        return "";
    }
    // The share is a fraction: 0.25 is printed as 25 %.
    return fmt::format("{:>7.1f} Hz {:>3.0f} % {:>+4.0f} ct", partial->hertz, partial->share * 100,
                       centsOffTune(partial->hertz));
}

std::string joinsOf(const Measurement& heard) {
    if (!heard.joins) {
        return "";
    }
    // Puts the join beside the range it is compared with: join 1.5, lowest -0.5 and highest 2
    // print as +1.5 dB in -0.5..+2.0.
    return fmt::format("{:>+5.1f} dB in {:+.1f}..{:+.1f}", heard.joins->join, heard.joins->lowest,
                       heard.joins->highest);
}

/// What the ear would check of every sound, one line each.
std::string tableOf(const Studio& studio, const std::map<std::string, Score>& scores) {
    std::string table = fmt::format("{:<48} {:>8} {:>9} {:>10} {:>9} {:>6} {:>9} {:>5} {:>25} {:>25} {}\n",
                                    "sound", "length", "loudness", "true peak", "silence", "seam", "first",
                                    "<250", "loudest partial", "after 50 ms", "loop join against bar lines");
    for (const auto& [name, score] : scores) {
        const Playback playback = score.loop ? Playback::Looped : Playback::Once;
        // Performs the score anew for the table, apart from the recording that goes to the sound's
        // own file.
        const Measurement heard = measure(studio.perform(score), playback, score.secondsPerBar);
        // A silent first sample has no finite level in decibels, so the floor of -999 keeps the
        // number short. The seam stays blank for a sound that is not looped.
        table += fmt::format(
            "{:<48} {:>6.2f} s {:>4.1f} LUFS {:>5.1f} dBTP {:>6.0f} ms {:>6} {:>5.0f} dBFS {:>3.0f} % {:>25} "
            "{:>25} {}\n",
            name, heard.seconds, heard.loudness, heard.truePeak, heard.leadingSilence * 1000,
            score.loop ? fmt::format("{:.2f}", heard.seam) : "", std::max(heard.firstSample, -999.0),
            heard.lowShare * 100, partialOf(heard.partial), partialOf(heard.ring), joinsOf(heard));
    }
    fmt::print("{}", table);
    return table;
}

}  // namespace

void describe(Bakery& bakery) {
    const ScoreBook book(sourcePath("Sounds"));
    const auto studio = std::make_shared<const Studio>();
    const std::map<std::string, Output> outputs = outputsOf(book);
    // The recipes below refer to these scores and may run after this function has returned, so the
    // map is handed to the bakery to keep. It is built from `outputs`, so `at` finds every name
    // that the loop asks for.
    const auto& scores = bakery.keep(scoresOf(book, outputs));
    std::set<std::string> sources;
    for (const auto& [name, output] : outputs) {
        // Sounds whose names share the part before the first underscore come from one score file:
        // `reel_stop.mp3` would depend on `Sounds/reel.score`.
        const std::string source = sourcePath("Sounds/" + name.substr(0, name.find('_')) + ".score");
        bakery.add({output, [studio, &score = scores.at(name)] { return studio->record(score); }, {source}});
        sources.insert(source);
    }
    // Must follow the loop, which gathers the sources: the table covers all the scores, so it
    // depends on every one of their files.
    bakery.add({proof("Sounds.txt"),
                [studio, &scores] { return tableOf(*studio, scores); },
                {sources.begin(), sources.end()}});
}

}  // namespace quenzy::baker
