#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {

/// The scores of every ".score" file in a folder, by the name of the sound file that each makes.
class ScoreBook {
public:
    explicit ScoreBook(const std::filesystem::path& folder);

    std::vector<std::string> fileNames() const;
    /// Throws a ScoreError that names the file when it has no score.
    const Score& scoreFor(const std::string& fileName) const;

private:
    void read(const std::filesystem::path& file);

    std::map<std::string, Score> scores_;
};

}  // namespace quenzy::baker
