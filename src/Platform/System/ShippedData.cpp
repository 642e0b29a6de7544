#include "Platform/System/ShippedData.hpp"

namespace quenzy {

namespace fs = std::filesystem;

fs::path shippedDataFolder() {
    fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    fs::path installed = prefix / "share" / "quenzy";
    std::error_code unreadable;
    // A build tree is tried first, so that a build inside an installed prefix still finds its own media.
    if (!fs::is_directory(prefix / "resources", unreadable) &&
        fs::is_directory(installed / "resources", unreadable)) {
        return installed;
    }
    return prefix;
}

}  // namespace quenzy
