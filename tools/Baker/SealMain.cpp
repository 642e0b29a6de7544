// bake-seal: the last step of baking. Lists the digests of the downloadable content.

#include <cstdlib>

#include <fmt/core.h>

#include "Baker/Driver/Files.hpp"
#include "Baker/Driver/Seal.hpp"

int main() {
    using namespace quenzy::baker;
    try {
        writeDigestList(buildFolder());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
