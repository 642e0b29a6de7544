/*
 * Makes a folder with a unique name in the system's temporary folder, and removes it on
 * destruction.
 */
#include "Support/Headless/TempFolder.hpp"

#include <cstdlib>

namespace quenzy::test {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quenzy-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error code keeps a failed deletion from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace quenzy::test
