#pragma once

#include <filesystem>

namespace quenzy {

/// The folder that holds what ships with the game, `resources/` and the downloadable `content/`: beside
/// `bin/` in a build tree, and `share/quenzy/` beside `bin/` once installed.
std::filesystem::path shippedDataFolder();

}  // namespace quenzy
