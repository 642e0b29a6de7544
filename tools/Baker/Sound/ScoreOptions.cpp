/*
 * Holds the options of one line until the code that understands them takes them out. The
 * constructor checks their form, the take methods remove and convert them, and expectNoneLeft()
 * must come after the last take, when whatever remains is an error.
 */
#include "Baker/Sound/ScoreOptions.hpp"

#include <fmt/core.h>

#include "Baker/Sound/Scale.hpp"
#include "Baker/Sound/Words.hpp"

namespace quenzy::baker {

ScoreOptions::ScoreOptions(std::span<const std::string> words) {
    for (const std::string& word : words) {
        const auto [name, value] = cutAt(word, "=");
        // Refuses a missing value here, so that takeCurve() finds at least one point.
        if (splitAt(value, ",").empty()) {
            throw ScoreError(fmt::format("'{}' is not of the form name=value", word));
        }
        if (!values_.emplace(name, value).second) {
            throw ScoreError(fmt::format("'{}' is given twice", name));
        }
    }
}

std::optional<std::string> ScoreOptions::takeText(const std::string& name) {
    // Extracting removes the entry, so a second take of the same name finds nothing.
    const auto entry = values_.extract(name);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

std::optional<double> ScoreOptions::takeNumber(const std::string& name, double least, double most) {
    const auto text = takeText(name);
    return text ? std::optional(numberIn(*text, least, most)) : std::nullopt;
}

std::optional<Curve> ScoreOptions::takeCurve(const std::string& name, double least, double most) {
    const auto text = takeText(name);
    if (!text) {
        return std::nullopt;
    }
    Curve curve;
    for (const std::string& point : splitAt(*text, ",")) {
        // A capital from A to G marks a note: "A4" becomes 440. The limits apply to plain numbers
        // only.
        const bool isNote = point.front() >= 'A' && point.front() <= 'G';
        curve.points.push_back(isNote ? hertzOf(keyOfNote(point)) : numberIn(point, least, most));
    }
    return curve;
}

void ScoreOptions::take(const std::string& name, double& value, double least, double most) {
    value = takeNumber(name, least, most).value_or(value);
}

void ScoreOptions::take(const std::string& name, int& value, int least, int most) {
    if (const auto text = takeText(name)) {
        value = integerIn(*text, least, most);
    }
}

void ScoreOptions::expectNoneLeft() const {
    if (!values_.empty()) {
        // Names just the first leftover in alphabetical order.
        throw ScoreError(fmt::format("there is no option '{}' here", values_.begin()->first));
    }
}

}  // namespace quenzy::baker
