#pragma once

#include <filesystem>
#include <optional>

#include "Platform/Scene/Geometry.hpp"

namespace quenzy {

/// The size that a PNG, JPEG or GIF file declares in its header, read without decoding it, so that a
/// picture too large to show is turned away before it costs any memory. Absent for any other file.
std::optional<Size> declaredPictureSize(const std::filesystem::path& file);

}  // namespace quenzy
