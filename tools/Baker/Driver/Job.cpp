/*
 * Builds output paths relative to the build folder.
 */
#include "Baker/Driver/Job.hpp"

#include <fmt/core.h>

namespace quenzy::baker {

Output resource(std::string_view name) {
    return {fmt::format("resources/{}", name)};
}

Output proof(std::string_view name) {
    return {.path = fmt::format("proofs/{}", name), .onRequest = true};
}

Output titleFile(std::string_view folder, std::string_view name) {
    // Folder "Abc" with "a.png" gives content/Abc/a.png, while "Tarnekh" gives resources/a.png,
    // without the folder.
    const bool shipsWithApp = folder == "Tarnekh" || folder == "Ostrevin";
    return shipsWithApp ? resource(name) : Output{fmt::format("content/{}/{}", folder, name)};
}

}  // namespace quenzy::baker
