#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quenzy {

/// Cuts UTF-8 text at its line breaks, and then into lines that fit: between words where it can,
/// between characters where one word is too long.
std::vector<std::string> breakLines(std::string_view text,
                                    const std::function<bool(const std::string&)>& fits);

}  // namespace quenzy
