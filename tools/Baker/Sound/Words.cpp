/*
 * Cuts text into pieces and turns words into numbers within given bounds. The splitting functions
 * accept whatever they are given, while a word that is no number, or one out of bounds, ends in a
 * ScoreError that quotes it.
 */
#include "Baker/Sound/Words.hpp"

#include <charconv>

#include <fmt/core.h>

#include "Baker/Sound/Score.hpp"

namespace quenzy::baker {
namespace {

template <class Number>
Number parse(std::string_view word, Number least, Number most, std::string_view kind) {
    // std::from_chars takes a minus sign but no plus, so a leading plus is dropped first: '+3'
    // reads as 3.
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    const char* const end = digits.data() + digits.size();
    Number value{};
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Reading must stop at the very end, or '12x' would pass as 12. A 'nan' fails both comparisons
    // and is refused as well.
    if (error == std::errc{} && stop == end && value >= least && value <= most) {
        return value;
    }
    throw ScoreError(fmt::format("'{}' is not a {} from {} to {}", word, kind, least, most));
}

}  // namespace

std::vector<std::string> splitAt(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto from = text.find_first_not_of(separators); from != std::string_view::npos;) {
        const auto to = text.find_first_of(separators, from);
        pieces.emplace_back(text.substr(from, to - from));
        // When the last piece runs to the end of the text, `to` is npos; substr clamps the length,
        // and this search then returns npos, which ends the loop.
        from = text.find_first_not_of(separators, to);
    }
    return pieces;
}

std::pair<std::string, std::string> cutAt(std::string_view text, std::string_view separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) {
        return {std::string(text), ""};
    }
    return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size()))};
}

double numberIn(std::string_view word, double least, double most) {
    return parse(word, least, most, "number");
}

int integerIn(std::string_view word, int least, int most) {
    return parse(word, least, most, "whole number");
}

}  // namespace quenzy::baker
