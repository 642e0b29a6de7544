#pragma once

#include <algorithm>
#include <string_view>

namespace quenzy {

/// `text` without the white space at its ends.
constexpr std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

}  // namespace quenzy
