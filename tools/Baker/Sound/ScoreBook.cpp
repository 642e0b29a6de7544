/*
 * Gathers the scores of a folder once, in the constructor, and then only looks them up. The map
 * sorts them, so fileNames() does not depend on the order in which the folder is listed.
 */
#include "Baker/Sound/ScoreBook.hpp"

#include <fmt/core.h>

#include "Baker/Driver/Files.hpp"
#include "Baker/Sound/ScoreReader.hpp"

namespace quenzy::baker {

ScoreBook::ScoreBook(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".score") {
            read(entry.path());
        }
    }
}

std::vector<std::string> ScoreBook::fileNames() const {
    std::vector<std::string> names;
    for (const auto& [name, score] : scores_) {
        names.push_back(name);
    }
    return names;
}

// The reference points into the book's map, so it must not outlive the book.
const Score& ScoreBook::scoreFor(const std::string& fileName) const {
    const auto found = scores_.find(fileName);
    if (found == scores_.end()) {
        throw ScoreError(fmt::format("there is no score for {}", fileName));
    }
    return found->second;
}

void ScoreBook::read(const std::filesystem::path& file) {
    // The file's stem becomes part of each sound's name and of its error messages.
    for (const Score& score : readScores(file.stem().string(), readFile(file))) {
        // emplace() keeps the earlier score, and a clash within a file or between two files is an
        // error.
        if (!scores_.emplace(score.fileName, score).second) {
            throw ScoreError(fmt::format("{}: {} has a score already", score.origin, score.fileName));
        }
    }
}

}  // namespace quenzy::baker
