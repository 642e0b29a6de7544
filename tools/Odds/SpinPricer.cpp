/*
 * Turns a line of text into a priced spin. The words are split and checked in turn, since the
 * title sets the limits for the lines and the strips set those for the stops. The spin then goes
 * to the title's own evaluation, with rules that are made once per title and kept.
 */
#include "Odds/SpinPricer.hpp"

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "Titles/Data/TitleData.hpp"

namespace quenzy {
namespace {

// Positions of the words in a request; the stops take up all words from FIRST_STOP on.
enum Field : std::size_t { TITLE, STRIPS, LINES, LINE_BET, MULTIPLIER, FIRST_STOP };

// Far beyond any game, and low enough that no win overflows.
constexpr int MAX_LINE_BET = 1'000'000'000;
constexpr int MAX_MULTIPLIER = 1000;

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

int numberUpTo(int highest, std::string_view word, std::string_view what) {
    int number = 0;
    const char* const end = word.data() + word.size();
    // Parsing must use up the whole word, so "12x" is refused. A number too large for an int
    // leaves the zero in place, and the lower limit catches it.
    if (std::from_chars(word.data(), end, number).ptr != end || number < 1 || number > highest) {
        throw std::invalid_argument(fmt::format("{} must be from 1 to {}, not \"{}\"", what, highest, word));
    }
    return number;
}

const ReelStrips& stripsNamed(const std::string& name, const ReelLogic& reelLogic) {
    if (name == "regular") {
        return reelLogic.regularReels();
    }
    if (name == "feature") {
        return reelLogic.featureReels();
    }
    throw std::invalid_argument(fmt::format("a spin is regular or feature, not \"{}\"", name));
}

Finals finalsAt(const std::vector<std::string>& words, const ReelStrips& strips) {
    // The count is checked first, because the loop below looks up one word for each reel.
    if (lastNumber(words) != strips.numberOfReels()) {
        throw std::invalid_argument(
            fmt::format("expected {} stops, got {}", strips.numberOfReels(), words.size()));
    }
    std::vector<int> stops;
    for (int reel = 1; reel <= strips.numberOfReels(); ++reel) {
        stops.push_back(
            numberUpTo(strips.length(reel), numbered(words, reel), fmt::format("the stop of reel {}", reel)));
    }
    return strips.finalsAt(stops);
}

}  // namespace

GameResult SpinPricer::price(const std::string& request) {
    const std::vector<std::string> words = wordsOf(request);
    // Five words or fewer leave no stop: "key regular 20 1 1" ends at the multiplier.
    if (words.size() <= FIRST_STOP) {
        throw std::invalid_argument(fmt::format("expected {}", FORMAT));
    }
    const TitleRules& rules = rulesOf(words[TITLE]);
    const ReelStrips& strips = stripsNamed(words[STRIPS], *rules.reelLogic);
    const int lines =
        numberUpTo(lastNumber(rules.winlineLayout->getAllWinlines()), words[LINES], "the lines");
    const int lineBet = numberUpTo(MAX_LINE_BET, words[LINE_BET], "the line bet");
    const int multiplier = numberUpTo(MAX_MULTIPLIER, words[MULTIPLIER], "the multiplier");
    const Finals finals = finalsAt({words.begin() + FIRST_STOP, words.end()}, strips);
    return rules.evaluationLogic->getGameResult(lines, Credits{lineBet}, finals, multiplier);
}

// Results point into these rules, so they must stay put. A std::map does not move its elements
// when others are added, which keeps earlier references valid. If making the rules throws, nothing
// is stored for the key.
const TitleRules& SpinPricer::rulesOf(const std::string& key) {
    if (!titles_.contains(key)) {
        titles_.emplace(key, titleData(key).makeRules());
    }
    return titles_.at(key);
}

}  // namespace quenzy
