/*
 * Measures how fast a title's rules evaluate a spin. Each benchmark draws its windows of reel
 * finals before the timed loop, so that the loop holds the evaluation and little else, and then
 * goes round them as often as the library asks. The dice are made afresh in each run from a fixed
 * seed, so repeated runs price the same windows.
 */
#include "Bench/PricingBench.hpp"

#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "Rules/Dice.hpp"
#include "Rules/TitleKey.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy {
namespace {

constexpr int LINES = 25;
constexpr int WINDOWS = 4096;  // enough to leave the branch predictor guessing, few enough to stay in cache
constexpr std::uint64_t SEED = 7;

/// The same windows on every run, so that runs can be compared.
class SeededDice final : public Dice {
public:
    // Both ends are included. The distribution is made anew for each roll, so the engine alone
    // carries state from one to the next.
    int roll(int low, int high) override { return std::uniform_int_distribution(low, high)(engine_); }

private:
    std::mt19937_64 engine_{SEED};
};

void priceSpins(benchmark::State& state, std::string_view key) {
    const TitleRules rules = titleData(key).makeRules();
    SeededDice dice;
    std::vector<Finals> windows;
    windows.reserve(WINDOWS);
    for (int i = 0; i < WINDOWS; ++i) {
        windows.push_back(rules.reelLogic->getRegularFinals(dice));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        GameResult result = rules.evaluationLogic->getGameResult(LINES, Credits{1}, windows[next]);
        // Keeps the optimizer from dropping an evaluation whose result nobody reads.
        benchmark::DoNotOptimize(result);
        next = (next + 1) % windows.size();
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

std::vector<std::string_view> pricedTitles() {
    return {TitleKey::CHEZZARO, TitleKey::VELMORRA, TitleKey::SABLINOR, TitleKey::OSTREVIN,
            TitleKey::TARNEKH};
}

void registerPricingBenchmarks() {
    for (const std::string_view key : pricedTitles()) {
        // The benchmark runs later than this loop and reads the key then, so the views must refer
        // to strings that outlive the registration.
        benchmark::RegisterBenchmark(("pricing/" + std::string(key)).c_str(), priceSpins, key);
    }
}

}  // namespace quenzy
