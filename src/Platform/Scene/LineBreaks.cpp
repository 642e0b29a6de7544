/*
 * Splits text into lines that pass the caller's test. Each paragraph is filled greedily with whole
 * words, and a word too long for a line is cut between characters.
 */
#include "Platform/Scene/LineBreaks.hpp"

#include <algorithm>

namespace quenzy {
namespace {

using Fits = std::function<bool(const std::string&)>;

std::size_t endOfWord(std::string_view text, std::size_t from) {
    // Searching from `from + 1` steps past the space that ended the last word: "ab cd" gives 2,
    // then 5.
    return std::min(text.find(' ', from + 1), text.size());
}

std::size_t endOfCharacter(std::string_view text, std::size_t from) {
    // In UTF-8 the later bytes of a character have the form 10xxxxxx, so a cut never splits one.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    do {
        ++from;
    } while (from < text.size() && continuesCharacter(text[from]));
    return from;
}

/// The length of the longest start of `text` that fits and ends where `next` allows.
std::size_t longestFit(std::string_view text, std::size_t (*next)(std::string_view, std::size_t),
                       const Fits& fits) {
    std::size_t length = 0;
    while (length < text.size() && fits(std::string(text.substr(0, next(text, length))))) {
        length = next(text, length);
    }
    return length;
}

void breakParagraph(std::string_view text, const Fits& fits, std::vector<std::string>& lines) {
    if (text.empty()) {
        lines.emplace_back();
    }
    while (!text.empty()) {
        std::size_t length = longestFit(text, endOfWord, fits);
        if (length == 0) {
            // Takes at least one character even if it does not fit, or the loop would not end.
            length = std::max(longestFit(text, endOfCharacter, fits), endOfCharacter(text, 0));
        }
        lines.emplace_back(text.substr(0, length));
        // Spaces at the break are dropped.
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
    }
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, const Fits& fits) {
    std::vector<std::string> lines;
    // `<=` lets a final newline add an empty line, and empty text give one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        breakParagraph(text.substr(start, end - start), fits, lines);
        start = end + 1;
    }
    return lines;
}

}  // namespace quenzy
