#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Platform/System/CommandLine.hpp"
#include "Soak/Soak.hpp"
#include "Soak/StateNames.hpp"

namespace {

using namespace quenzy::soak;

/// The titles that the player entered, the options that it played, and the engine's states that it reached
/// and did not, one line each.
void printStates(const SoakReport& report) {
    std::vector<std::string> reached;
    for (const quenzy::State state : report.statesReached) {
        reached.push_back(nameOf(state));
    }
    std::vector<std::string> missed;
    for (int number = 1; number <= ENGINE_STATES; ++number) {
        if (!report.statesReached.contains(static_cast<quenzy::State>(number))) {
            missed.push_back(nameOf(static_cast<quenzy::State>(number)));
        }
    }
    fmt::print("titles entered: {}\n", fmt::join(report.titlesEntered, " "));
    fmt::print("options played: {}\n", fmt::join(report.optionsPlayed, ", "));
    fmt::print("states reached: {}\n", fmt::join(reached, " "));
    fmt::print("engine states not reached: {}\n",
               missed.empty() ? "none" : fmt::format("{}", fmt::join(missed, " ")));
}

/// CLI11's own check for this would quote its range, up to the largest double, in full.
std::string checkPositive(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isPositive = error == std::errc() && end == text.data() + text.size() && value > 0;
    return isPositive ? std::string() : "expected a number of minutes above 0, such as 10";
}

/// Parses the flags, plays, and answers the exit status: 0 if every check held, 1 with findings.
int soak(int argc, char** argv) {
    SoakOptions options;
    CLI::App command("Plays the game at random on virtual time, and checks that it holds together.",
                     "quenzy-soak");
    command.add_option("--seed", options.seed, "Decides every move; the same seed plays the same game")
        ->required();
    command.add_option("--minutes", options.minutes, "Game time to play")->required()->check(checkPositive);
    // Only for the soak's own tests, which show that it finds a fault.
    command.add_option("--plant", options.plant)
        ->transform(CLI::CheckedTransformer(std::map<std::string, Fault>{{"lost-credit", Fault::LostCredit},
                                                                         {"stuck-state", Fault::StuckState}}))
        ->group("");
    if (const auto status = quenzy::command_line::parse(command, argc, argv)) {
        return *status;
    }
    try {
        Soak soak(options);
        const SoakReport report = soak.run();
        printStates(report);
        fmt::print("{}\n", report.summary(options.seed));
        return report.passed() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quenzy-soak: {}\n", error.what());
        return 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return soak(argc, argv);
    } catch (...) {
        return 2;  // even the message could not be written
    }
}
