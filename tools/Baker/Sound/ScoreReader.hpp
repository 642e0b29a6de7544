#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {

/// The sounds that the text of "<folder>.score" describes, in the language of media/Sounds/README.md.
/// A fault is thrown as a ScoreError that begins with the file's name and the line.
std::vector<Score> readScores(const std::string& folder, std::string_view text);

}  // namespace quenzy::baker
