#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quenzy::baker {

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> splitAt(std::string_view text, std::string_view separators = " \t\r");

/// What stands before and after the first `separator`; the second is empty when there is none.
std::pair<std::string, std::string> cutAt(std::string_view text, std::string_view separator);

/// The number that `word` is, if it lies between `least` and `most`; a ScoreError otherwise.
double numberIn(std::string_view word, double least, double most);

/// As numberIn, for a whole number.
int integerIn(std::string_view word, int least, int most);

}  // namespace quenzy::baker
