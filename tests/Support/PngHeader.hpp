#pragma once

#include <cstdint>
#include <string>

namespace quenzy::test {

/// The header of a PNG file that claims a size, with no pixels behind it.
inline std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    std::string header("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    for (const std::uint32_t number : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            header += static_cast<char>(number >> static_cast<unsigned>(shift) & 0xFFU);
        }
    }
    return header + std::string("\x08\x06\0\0\0", 5);
}

}  // namespace quenzy::test
