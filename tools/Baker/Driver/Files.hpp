#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quenzy::baker {

/// Throws, naming the file, when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Replaces the file in one step, and leaves it untouched when it already holds these bytes.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// 40 lower-case hexadecimal characters.
std::string sha1(std::string_view bytes);

/// The file of the running program.
std::filesystem::path ownProgram();

/// The folder that holds `bin/`, `resources/` and `content/`.
std::filesystem::path buildFolder();

}  // namespace quenzy::baker
