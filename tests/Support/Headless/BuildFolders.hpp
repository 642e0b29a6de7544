#pragma once

#include <filesystem>

namespace quenzy::test {

/// The app's resource folder, as the build has baked it.
std::filesystem::path bakedResources();
/// The downloadable content, one folder to a title.
std::filesystem::path bakedContent();

}  // namespace quenzy::test
