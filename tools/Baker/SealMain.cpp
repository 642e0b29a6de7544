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
    std::string undrawn;
    for (const Need& need : needsOfTheGame()) {
        if (const auto fault = faultOf(need, buildFolder())) {
            const std::string line = fmt::format("{} {}\n", need.output.path, *fault);
            if (!isDue(need)) {
                undrawn += line;
                continue;
            }
            fmt::print(stderr, "error: {}", line);
            isComplete = false;
        }
    }
    writeFile(buildFolder() / "media/undrawn.txt", undrawn);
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
