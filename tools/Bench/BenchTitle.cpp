/*
 * Sets up one title for a bench and finds reel stops that lead to a wanted result. The constructor
 * grants credits and hands over the forced stops before the load, and builds the content of a
 * title whose files belong in the documents folder. The search draws stops and evaluates them with
 * the title's own rules until the predicate agrees.
 */
#include "Bench/BenchTitle.hpp"

#include <random>

#include "Rigging/BuiltContent.hpp"
#include "Services/Persistence/MeterStore.hpp"
#include "Services/ResourceLoader/ContentEvents.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy {

BenchTitle::BenchTitle(std::string_view key, const std::vector<std::vector<int>>& spins, double* buildTime)
    : director_([](const SymbolSet&) { dispatch(LoadingComplete{}); }) {
    MeterStore::getInstance().setCredits(Credits{1'000'000'000});
    for (const auto& stops : spins) {
        draws_.stops(stops);
    }
    const TitleRules rules = titleData(key).makeRules();
    // A title that comes with the game has its files in the resources already.
    if (rules.symbols->baseDir == ContentDir::Documents) {
        BuiltContent(Rig::buildFolder() / "content")(*rules.symbols);
    }
    // The clock starts after the content is in place, so the figure covers the load alone.
    const auto start = std::chrono::steady_clock::now();
    director_.load({std::string(key)}, options_, gameCoreRes_);
    *buildTime = Rig::millisSince(start);
}

std::vector<int> stopsWhere(std::string_view key, const std::function<bool(const GameResult&)>& isWanted) {
    const TitleRules rules = titleData(key).makeRules();
    const ReelStrips& strips = rules.reelLogic->regularReels();
    constexpr int SEARCH_LIMIT = 5'000'000;
    // Default-seeded, and reduced by remainder rather than by a library's distribution, so every
    // run tries the same stops in the same order.
    std::mt19937 chance;
    std::vector<int> stops(static_cast<std::size_t>(strips.numberOfReels()));
    for (int attempt = 0; attempt < SEARCH_LIMIT; ++attempt) {
        for (int& stop : stops) {
            // The element's place in the vector gives the reel, and both reels and stops count
            // from 1: on a reel of length 30, a draw of 64 gives stop 5.
            const auto reel = static_cast<int>(&stop - stops.data()) + 1;
            stop = 1 + static_cast<int>(chance() % static_cast<unsigned>(strips.length(reel)));
        }
        if (isWanted(rules.evaluationLogic->getGameResult(rules.betting.winlines, rules.betting.linebet,
                                                          strips.finalsAt(stops)))) {
            return stops;
        }
    }
    throw std::runtime_error(fmt::format("found no spin of {} that the bench wants", key));
}

std::vector<int> bonusStops(std::string_view key) {
    return stopsWhere(key, [](const GameResult& result) { return result.bonusTrigger; });
}

}  // namespace quenzy
