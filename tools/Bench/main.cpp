/*
 * Runs the whole set of measurements and prints them as a table or as one JSON object. main notes
 * the start time, parses the options, and sends standard output to the error stream while the
 * window, autoplay, slow-disk and library benchmarks run one after another. The benchmark library
 * reports to a Collector, which keeps speeds by name, and the printing functions draw on it
 * together with the figures of the other measurements. Nothing is printed as a result until all of
 * them have succeeded.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <string>

#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <fmt/format.h>
#include <unistd.h>

#include "Bench/AutoplayBench.hpp"
#include "Bench/PricingBench.hpp"
#include "Bench/SlowDiskBench.hpp"
#include "Bench/VerifyBench.hpp"
#include "Bench/WindowBench.hpp"
#include "Platform/System/CommandLine.hpp"

namespace {

using namespace quenzy;

// This is game time, not wall time: how much faster it passes is one of the figures, the
// simulation speed.
constexpr std::chrono::minutes AUTOPLAY_TIME{60};

/// Keeps the items per second of every benchmark, and prints nothing itself.
class Collector final : public benchmark::BenchmarkReporter {
public:
    // Returning true tells the library to go on with the benchmarks.
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A run without this counter is left out. It exists where a benchmark calls
            // SetItemsProcessed, as the verification does with its number of iterations.
            if (const auto found = run.counters.find("items_per_second"); found != run.counters.end()) {
                // Stored by name, so a later run with the same name replaces the earlier value.
                perSecond_[run.benchmark_name()] = found->second.value;
            }
        }
    }

    /// The slowest of the benchmarks whose names begin so.
    [[nodiscard]] double slowest(const std::string& prefix) const {
        // Infinity lets the first match win: speeds of 500 and 200 give 200. If no name matches,
        // infinity is returned.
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

/// A folder of its own for the run's data, removed afterwards.
class Scratch {
public:
    // The process id keeps two runs at the same time from sharing a folder.
    Scratch() : path_(std::filesystem::temp_directory_path() / fmt::format("quenzy-bench-{}", getpid())) {
        std::filesystem::create_directories(path_);
    }
    ~Scratch() {
        // With an error code, remove_all reports a failed removal there instead of throwing
        // filesystem_error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

Collector pricing(char** argv) {
    // The library is shown the program's name alone. It would not know options such as --json,
    // which the command line has already dealt with.
    int benchmarkArgc = 1;
    benchmark::Initialize(&benchmarkArgc, argv);
    // Registration has to come before RunSpecifiedBenchmarks, which runs what is registered by
    // then.
    registerPricingBenchmarks();
    registerVerifyBenchmarks();
    Collector collector;
    // Passing a reporter replaces the library's own console output, so the speeds reach the
    // collector and are printed later with the rest.
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    return collector;
}

/// A title that is already complete opens after this check alone.
double verifyMilliseconds(const Collector& collector) {
    // Turns verifications per second into milliseconds for one: 200 a second is 1000 / 200 = 5 ms.
    // The slowest speed gives the longest time. With no verify benchmark registered, 1000 /
    // infinity gives 0.
    return 1000 / collector.slowest("verify/");
}

void printJson(const WindowFigures& window, const AutoplayFigures& autoplay, const SlowDiskFigures& slowDisk,
               const Collector& collector) {
    std::string scenes;
    for (const SceneFigures& scene : window.scenes) {
        // The separator goes in front of each entry but the first, so the list has no trailing
        // comma, which JSON forbids. Doubled braces print as single ones.
        scenes += fmt::format("{}\"{}\": {{\"game_ms\": {:.3f}, \"bare_ms\": {:.3f}, \"ratio\": {:.3f}}}",
                              scenes.empty() ? "" : ", ", scene.scene, scene.gameFrame, scene.bareFrame,
                              scene.ratio());
    }
    std::string idle;
    for (const auto& [scene, share] : window.idleShares) {
        idle += fmt::format("{}\"{}\": {:.4f}", idle.empty() ? "" : ", ", scene, share);
    }
    // The arguments are matched to the placeholders by position, so a new figure must be added at
    // the same place in both. scenes and idle arrive as finished text for the braces around them,
    // while the transitions bring their own field names and fill the last placeholder directly.
    fmt::print(
        "{{\"frame_ratio\": {:.3f}, \"pricing_per_second\": {:.0f}, \"simulation_speed\": {:.0f}, "
        "\"verify_ms\": {:.2f}, "
        "\"autoplay_frame_p999_ms\": {:.3f}, \"autoplay_frame_worst_ms\": {:.3f}, \"autoplay_spins\": {}, "
        "\"first_frame_ms\": {:.1f}, \"title_build_ms\": {:.1f}, \"idle_core_share\": {:.4f}, "
        "\"resident_above_bare_mb\": {:.1f}, \"resident_growth_mb\": {:.1f}, \"renderer\": \"{}\", "
        "\"slow_disk_frame_p999_ms\": {:.3f}, \"slow_disk_frame_worst_ms\": {:.3f}, "
        "\"slow_disk_simulation_speed\": {:.0f}, \"slow_disk_syncs\": {}, \"slow_disk_frame_syncs\": {}, "
        "\"scenes\": {{{}}}, \"idle\": {{{}}}, {}}}\n",
        window.frameRatio(), collector.slowest("pricing/"), autoplay.simulationSpeed,
        verifyMilliseconds(collector), autoplay.frameP999, autoplay.frameWorst, autoplay.spins,
        window.firstFrame, window.titleBuild, window.idleCoreShare(),
        window.gameResident - window.bareResident, autoplay.residentGrowth(), window.renderer,
        slowDisk.autoplay.frameP999, slowDisk.autoplay.frameWorst, slowDisk.autoplay.simulationSpeed,
        slowDisk.syncs, slowDisk.frameSyncs, scenes, idle, window.transitions.json());
}

void printTable(const WindowFigures& window, const AutoplayFigures& autoplay, const SlowDiskFigures& slowDisk,
                const Collector& collector) {
    // Lines up the table: the name to the left in 26 columns, the value to the right in 12, then
    // the explanation. A longer name or value is not cut but shifts the rest of its line.
    const auto line = [](std::string_view name, const std::string& value, std::string_view what) {
        fmt::print("{:<26} {:>12}  {}\n", name, value, what);
    };
    fmt::print("In a real window ({} renderer{}):\n", window.renderer,
               window.isVirtualDisplay ? ", on a virtual display" : "");
    for (const SceneFigures& scene : window.scenes) {
        line(scene.scene, fmt::format("{:.3f}", scene.ratio()),
             fmt::format("a frame of the game {:.3f} ms, of the bare loop {:.3f} ms, over {} frames",
                         scene.gameFrame, scene.bareFrame, scene.frames));
    }
    line("frame_ratio", fmt::format("{:.3f}", window.frameRatio()), "the worst of these");
    line("first_frame_ms", fmt::format("{:.1f}", window.firstFrame), "from the program's start");
    line("title_build_ms", fmt::format("{:.1f}", window.titleBuild), "Chezzaro, its files in place");
    for (const auto& [scene, share] : window.idleShares) {
        // Shares are fractions of a core, shown here in percent: 0.0312 prints as 3.12 %. The JSON
        // keeps the fraction.
        line(scene, fmt::format("{:.2f} %", share * 100), "of a core, waiting for the player");
    }
    line("idle_core_share", fmt::format("{:.2f} %", window.idleCoreShare() * 100), "the worst of these");
    line("resident_above_bare_mb", fmt::format("{:.1f}", window.gameResident - window.bareResident),
         fmt::format("the game {:.1f} MB, the bare loop with the same pictures {:.1f} MB",
                     window.gameResident, window.bareResident));
    window.transitions.printTable();
    fmt::print("\nIn {} minutes of autoplay on the headless back end ({} spins):\n",
               autoplay.gameTime.count(), autoplay.spins);
    line("simulation_speed", fmt::format("{:.0f}", autoplay.simulationSpeed), "game time per wall time");
    line("autoplay_frame_p999_ms", fmt::format("{:.3f}", autoplay.frameP999),
         fmt::format("the game's own work; the worst frame {:.3f} ms", autoplay.frameWorst));
    // The sample at index 1 is the one after the first minute. The size is checked first, and a
    // run too short to have it shows 0.
    line("resident_growth_mb", fmt::format("{:.1f}", autoplay.residentGrowth()),
         fmt::format("from {:.1f} MB after the first minute",
                     autoplay.resident.size() > 1 ? autoplay.resident[1] : 0));
    fmt::print(
        "\nThe same on a disk whose every sync takes 10 ms more ({} syncs, {} of them on the game's "
        "thread):\n",
        slowDisk.syncs, slowDisk.frameSyncs);
    line("slow_disk_simulation_speed", fmt::format("{:.0f}", slowDisk.autoplay.simulationSpeed),
         "game time per wall time");
    line("slow_disk_frame_p999_ms", fmt::format("{:.3f}", slowDisk.autoplay.frameP999),
         fmt::format("the game's own work; the worst frame {:.3f} ms", slowDisk.autoplay.frameWorst));
    fmt::print("\nPricing and verification:\n");
    // The map is sorted, so the titles appear in order of name. The verify entries are skipped
    // here, as only their slowest is shown below.
    for (const auto& [name, value] : collector.perSecond()) {
        if (name.starts_with("pricing/")) {
            line(name, fmt::format("{:.0f}", value), "spins a second");
        }
    }
    line("pricing_per_second", fmt::format("{:.0f}", collector.slowest("pricing/")),
         "spins of 25 lines a second, the slowest title");
    line("verify_ms", fmt::format("{:.2f}", verifyMilliseconds(collector)),
         "to verify a complete title, the slowest one");
}

}  // namespace

int main(int argc, char** argv) {
    // Read before anything else, since the first frame is timed from here.
    const auto started = std::chrono::steady_clock::now();
    try {
        bool json = false;
        CLI::App command(
            "Measures the game's performance figures: frames in a real window, an hour of autoplay, "
            "pricing and verification. Takes a few minutes.",
            "quenzy-bench");
        command.add_flag("--json", json, "Print the figures as one JSON object");
        // A status means that the run ends here, before any folder is made or output redirected.
        if (const auto status = command_line::parse(command, argc, argv)) {
            return *status;
        }
        // Lives inside the try block, so an exception removes the folder before the handler prints
        // its message.
        const Scratch scratch;
        // What the game writes to the console goes to the error stream, so that the figures stand alone.
        std::fflush(stdout);
        // Keeps a second descriptor for the real standard output, as the next call points the
        // usual one at the error stream. The flush before it sends text already buffered to where
        // it belongs.
        const int figuresOut = dup(STDOUT_FILENO);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        // Comes before the other measurements, because their minutes would otherwise count towards
        // the first frame.
        const WindowFigures window = measureWindow(scratch.path(), started);
        const AutoplayFigures autoplay = measureAutoplay(AUTOPLAY_TIME);
        const SlowDiskFigures slowDisk = measureSlowDisk(AUTOPLAY_TIME);
        const Collector collector = pricing(argv);
        // Text that the game left in the buffer must go out while the descriptor still leads to
        // the error stream. Flushed after the switch back, it would end up among the figures and
        // spoil the JSON.
        std::fflush(stdout);
        dup2(figuresOut, STDOUT_FILENO);
        close(figuresOut);
        if (json) {
            printJson(window, autoplay, slowDisk, collector);
        } else {
            printTable(window, autoplay, slowDisk, collector);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "quenzy-bench: {}\n", error.what());
        return 1;
    }
    return 0;
}
