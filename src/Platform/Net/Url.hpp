#pragma once

#include <string>

namespace quenzy {

/// Writes every byte but ASCII letters, digits and "_" as "%" and two lower-case hexadecimal digits.
std::string urlEscape(std::string_view text);
/// Turns every "%" with two hexadecimal digits back into its byte, and leaves the rest alone.
std::string urlUnescape(std::string_view text);

}  // namespace quenzy
