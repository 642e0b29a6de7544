#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Soak/Soak.hpp"
#include "Soak/StateNames.hpp"

int main(int argc, char** argv) {
    using namespace quenzy::soak;
    SoakOptions options;
    CLI::App command("Plays the game at random on virtual time, and checks that it holds together.",
                     "quenzy-soak");
    command.add_option("--seed", options.seed, "Decides every move; the same seed plays the same game")
        ->required();
    command.add_option("--minutes", options.minutes, "Game time to play")
        ->required()
        ->check(CLI::PositiveNumber);
    // Only for the soak's own tests, which show that it finds a fault.
    command.add_option("--plant", options.plant)
        ->transform(CLI::CheckedTransformer(std::map<std::string, Fault>{{"lost-credit", Fault::LostCredit},
                                                                         {"stuck-state", Fault::StuckState}}))
        ->group("");
    CLI11_PARSE(command, argc, argv);
    try {
        Soak soak(options);
        const SoakReport report = soak.run();
        std::vector<std::string> reached;
        for (const quenzy::State state : report.statesReached) {
            reached.push_back(nameOf(state));
        }
        fmt::print("states reached: {}\n", fmt::join(reached, " "));
        fmt::print("{}\n", report.summary(options.seed));
        return report.passed() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quenzy-soak: {}\n", error.what());
        return 2;
    }
}
