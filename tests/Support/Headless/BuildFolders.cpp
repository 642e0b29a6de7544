#include "Support/Headless/BuildFolders.hpp"

namespace quenzy::test {
namespace {

/// Every program of the build stands in its "bin" folder.
std::filesystem::path buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

std::filesystem::path bakedResources() {
    return buildFolder() / "resources";
}

std::filesystem::path bakedContent() {
    return buildFolder() / "content";
}

}  // namespace quenzy::test
