/*
 * Turns the address of a link into a map point and five text lines. The text after the mark is
 * split at "!" into place and details, and each of these at "*". An address without the mark, or
 * without exactly two halves, gives nothing, while a bad coordinate merely becomes 0.
 */
#include "Lobby/GeoLocate/CasinoSelection.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Platform/Net/Url.hpp"

namespace quenzy {
namespace {

constexpr std::string_view MARK = "response";
constexpr std::size_t JACKPOT_LINE = 4;
constexpr std::size_t SHORTEST_JACKPOT = 6;

/// A coordinate that is no number, or none that a globe has, counts as 0.
double coordinate(const std::vector<std::string>& pieces, std::size_t index, double limit) {
    if (index >= pieces.size()) {
        return 0;
    }
    const std::string& piece = pieces[index];
    double value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece has to parse: "52.5x" stops at the x and so counts as 0.
    const bool isWhole = error == std::errc() && end == piece.data() + piece.size();
    return isWhole && std::isfinite(value) && std::abs(value) <= limit ? value : 0;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    // Cut at "*", "*a**b*" has five pieces here and ends as "a", "", "b". An empty text ends with
    // no pieces at all.
    if (!pieces.empty() && pieces.front().empty()) {
        pieces.erase(pieces.begin());
    }
    if (!pieces.empty() && pieces.back().empty()) {
        pieces.pop_back();
    }
    return pieces;
}

std::optional<CasinoSelection> CasinoSelection::read(std::string_view url) {
    const std::string text = urlUnescape(url);
    const std::size_t mark = text.find(MARK);
    if (mark == std::string::npos) {
        return std::nullopt;
    }
    const std::vector<std::string> fields = split(std::string_view(text).substr(mark + MARK.size()), '!');
    if (fields.size() != 2) {
        return std::nullopt;
    }
    const std::vector<std::string> place = split(fields[0], '*');
    CasinoSelection selection{.point = {coordinate(place, 0, 90), coordinate(place, 1, 180)}};

    std::string details = fields[1];
    std::ranges::replace(details, '_', ' ');
    const std::vector<std::string> lines = split(details, '*');
    // Surplus lines are dropped, and missing ones stay empty.
    for (std::size_t line = 0; line < selection.lines.size() && line < lines.size(); ++line) {
        selection.lines.at(line) = lines[line];
    }
    std::string& jackpot = selection.lines.at(JACKPOT_LINE);
    // Under six bytes there is no jackpot to show: "1,000" is blanked, while "10,000" becomes
    // "Jackpot: 10,000".
    jackpot = jackpot.size() < SHORTEST_JACKPOT ? "" : "Jackpot: " + jackpot;
    return selection;
}

}  // namespace quenzy
