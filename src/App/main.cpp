/*
 * Parses the command line, then returns the parser's exit status or launches the game.
 */
#include "App/Launch.hpp"

int main(int argc, char** argv) {
    using quenzy::Flags;
    const auto parsed = Flags::parse(argc, argv);
    if (const auto* const exit = std::get_if<Flags::Exit>(&parsed)) {
        return exit->status;
    }
    return quenzy::launch(std::get<Flags>(parsed));
}
