/*
 * Collects the time limit of each sound that an animation cuts off, by walking the tables of all
 * titles. Symbols contribute their looping sprites, and the staged sounds the summed length of
 * their stages. A sound met more than once keeps its strictest limit.
 */
#include "Baker/Sound/Deadlines.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "Titles/Data/TitleData.hpp"

namespace quenzy::baker {
namespace {

constexpr int FADE_MILLIS = 300;

/// A sound that plays from the first of a run of stages and is let go when the last one ends.
struct StagedSound {
    // Matched against the folder of a title's symbol set, to find the titles that the entry
    // applies to.
    std::string_view folder;
    std::string_view sound;                  ///< its key in `gameAudio`
    std::array<std::string_view, 3> stages;  ///< keys in `bonusGame`
};

constexpr std::array STAGED_SOUNDS{
    StagedSound{"Quimbly", "sealLeft", {"animationSealLeft1", "animationSealLeft2", "animationSealLeft3"}},
    StagedSound{
        "Quimbly", "sealRight", {"animationSealRight1", "animationSealRight2", "animationSealRight3"}},
};

void keepShortest(std::map<std::string, double>& deadlines, const std::string& sound, double seconds) {
    // `emplace` leaves an existing entry alone, so the minimum below compares old with new: 2 s
    // and then 1.5 s leaves 1.5 s.
    const auto [entry, isNew] = deadlines.emplace(sound, seconds);
    entry->second = std::min(entry->second, seconds);
}

double secondsOf(const SpriteDescriptor& sprite) {
    // Durations are in milliseconds, and a sprite without a loop count is taken as one pass: 3
    // passes of 800 ms make 2.4 s.
    return sprite.loop.value_or(1) * sprite.duration / 1000.0;
}

}  // namespace

std::map<std::string, double> soundDeadlines() {
    std::map<std::string, double> deadlines;
    for (const TitleData& title : allTitleData()) {
        const TitleRules rules = title.makeRules();
        const SymbolSet& symbols = *rules.symbols;
        for (const SymbolEntry& symbol : symbols.symbols) {
            // A sprite without a loop count sets no limit for its symbol's sound.
            if (!symbol.audio.empty() && symbol.sprite && symbol.sprite->loop) {
                keepShortest(deadlines, symbol.audio, secondsOf(*symbol.sprite) + FADE_MILLIS / 1000.0);
            }
        }
        for (const StagedSound& staged : STAGED_SOUNDS) {
            if (staged.folder != symbols.folder) {
                continue;
            }
            double seconds = 0;
            for (const std::string_view stage : staged.stages) {
                seconds += secondsOf(symbols.bonusGame.sprite(stage));
            }
            // No fade is added here, unlike for symbols.
            keepShortest(deadlines, symbols.gameAudio.audio(staged.sound), seconds);
        }
    }
    return deadlines;
}

}  // namespace quenzy::baker
