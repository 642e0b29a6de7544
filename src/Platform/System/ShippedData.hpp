#pragma once

#include <filesystem>

namespace quenzy {

/// The folder that holds what ships with the game, `resources/` and the downloadable `content/`: beside
/// `bin/` in a build tree, and `share/quenzy/` beside `bin/` once installed. Throws, naming both places,
/// when the program stands where neither is.
std::filesystem::path shippedDataFolder();

/// The same for a program at `program`.
std::filesystem::path shippedDataFolderOf(const std::filesystem::path& program);

}  // namespace quenzy
