#include "Platform/System/ShippedData.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace quenzy {

namespace fs = std::filesystem;

fs::path shippedDataFolder() {
    return shippedDataFolderOf(fs::read_symlink("/proc/self/exe"));
}

fs::path shippedDataFolderOf(const fs::path& program) {
    const fs::path prefix = program.parent_path().parent_path();
    const fs::path installed = prefix / "share" / "quenzy";
    std::error_code unreadable;
    // A build tree is tried first, so that a build inside an installed prefix still finds its own media.
    for (const fs::path& folder : {prefix, installed}) {
        if (fs::is_directory(folder / "resources", unreadable)) {
            return folder;
        }
    }
    throw std::runtime_error(fmt::format(
        "cannot find what ships with the game, in {} or in {}: run it from its build folder or from where "
        "it was installed",
        (prefix / "resources").string(), (installed / "resources").string()));
}

}  // namespace quenzy
