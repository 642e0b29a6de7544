#include "Baker/Sound/Deadlines.hpp"

#include <algorithm>

#include "Titles/Data/TitleData.hpp"

namespace quenzy::baker {
namespace {

constexpr int FADE_MILLIS = 300;

}  // namespace

std::map<std::string, double> symbolSoundDeadlines() {
    std::map<std::string, double> deadlines;
    for (const TitleData& title : allTitleData()) {
        const TitleRules rules = title.makeRules();
        for (const SymbolEntry& symbol : rules.symbols->symbols) {
            if (symbol.audio.empty() || !symbol.sprite || !symbol.sprite->loop) {
                continue;
            }
            const double seconds = (*symbol.sprite->loop * symbol.sprite->duration + FADE_MILLIS) / 1000.0;
            const auto [entry, isNew] = deadlines.emplace(symbol.audio, seconds);
            entry->second = std::min(entry->second, seconds);
        }
    }
    return deadlines;
}

}  // namespace quenzy::baker
