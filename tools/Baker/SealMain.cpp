// bake-seal: the last step of baking. Checks that the game finds every file that it names, and lists the
// digests of the downloadable content.

#include <cstdlib>

#include <fmt/core.h>

#include "Baker/Driver/Files.hpp"
#include "Baker/Driver/Seal.hpp"

namespace quenzy::baker {
namespace {

int seal() {
    bool isComplete = true;
    for (const Need& need : needsOfTheGame()) {
        if (const auto fault = faultOf(need, buildFolder())) {
            fmt::print(stderr, "error: {} {}\n", need.output.path, *fault);
            isComplete = false;
        }
    }
    writeDigestList(buildFolder());
    return isComplete ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace quenzy::baker

int main() {
    try {
        return quenzy::baker::seal();
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
