#pragma once

#include <string>

namespace quenzy {

/// The SHA-1 digest as 40 lower-case hexadecimal characters.
std::string sha1(std::string_view bytes);
std::string base64(std::string_view bytes);

}  // namespace quenzy
