// bake-seal: the last step of baking. Checks that the game finds every file that it names, and lists the
// digests of the downloadable content.

#include <cstdlib>

#include <fmt/core.h>

#include "Baker/Driver/Files.hpp"
#include "Baker/Driver/Seal.hpp"

namespace quenzy::baker {
namespace {

/// While pictures are still being drawn, only the finished sets can fail the build.
bool isDue(const Output& output) {
    for (const std::string_view finished :
         {"content/Chezzaro/Chezzaro_Media", "content/Sablinor/Sablinor_Media"}) {
        if (output.path.starts_with(finished)) {
            return true;
        }
    }
    return output.path.ends_with(".mp3");
}

int seal() {
    bool isComplete = true;
    std::string undrawn;
    for (const Need& need : needsOfTheGame()) {
        if (const auto fault = faultOf(need, buildFolder())) {
            const std::string line = fmt::format("{} {}\n", need.output.path, *fault);
            if (!isDue(need.output)) {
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
