/*
 * Runs the odds command on the standard streams.
 */
#include <iostream>

#include "Odds/OddsCommand.hpp"

int main(int argc, char** argv) {
    return quenzy::runOddsCommand({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
