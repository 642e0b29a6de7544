#pragma once

#include <string>
#include <string_view>

namespace quenzy::baker {

/// The full path of a file or folder below `media/`.
std::string sourcePath(std::string_view relative);

}  // namespace quenzy::baker
