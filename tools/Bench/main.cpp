#include <algorithm>
#include <iostream>
#include <limits>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Bench/PricingBench.hpp"
#include "Bench/VerifyBench.hpp"

namespace {

/// Keeps the items per second of every benchmark, and prints nothing itself.
class Collector final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (const auto found = run.counters.find("items_per_second"); found != run.counters.end()) {
                perSecond_[run.benchmark_name()] = found->second.value;
            }
        }
    }

    /// The slowest of the benchmarks whose names begin so.
    [[nodiscard]] double slowest(const std::string& prefix) const {
        double lowest = std::numeric_limits<double>::infinity();
        for (const auto& [name, value] : perSecond_) {
            if (name.starts_with(prefix)) {
                lowest = std::min(lowest, value);
            }
        }
        return lowest;
    }

    [[nodiscard]] const std::map<std::string, double>& perSecond() const { return perSecond_; }

private:
    std::map<std::string, double> perSecond_;
};

}  // namespace

int main(int argc, char** argv) {
    const bool json = argc == 2 && std::string_view(argv[1]) == "--json";
    if (argc > 2 || (argc == 2 && !json)) {
        std::cerr << "usage: quenzy-bench [--json]\n";
        return 2;
    }
    int benchmarkArgc = 1;
    benchmark::Initialize(&benchmarkArgc, argv);
    quenzy::registerPricingBenchmarks();
    quenzy::registerVerifyBenchmarks();
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    const double pricing = collector.slowest("pricing/");
    // A title that is already complete opens after this check alone.
    const double verifyMs = 1000 / collector.slowest("verify/");
    if (json) {
        std::cout << fmt::format("{{\"pricing_per_second\": {:.0f}, \"verify_ms\": {:.2f}}}\n", pricing,
                                 verifyMs);
        return 0;
    }
    for (const auto& [name, value] : collector.perSecond()) {
        std::cout << fmt::format("{:<24} {:>14.0f} per second\n", name, value);
    }
    std::cout << fmt::format("{:<24} {:>14.0f} spins of 25 lines a second, the slowest title\n",
                             "pricing_per_second", pricing);
    std::cout << fmt::format("{:<24} {:>14.2f} ms to verify a complete title, the slowest one\n", "verify_ms",
                             verifyMs);
    return 0;
}
