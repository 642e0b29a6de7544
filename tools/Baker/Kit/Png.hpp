#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quenzy::baker {

/// The PNG file of premultiplied ARGB pixels, as small as the encoder can make it without losing a bit:
/// RGB when every pixel is opaque, straight RGBA otherwise. The same pixels always give the same bytes.
std::string encodePng(std::span<const std::uint32_t> pixels, int columns, int rows);

}  // namespace quenzy::baker
