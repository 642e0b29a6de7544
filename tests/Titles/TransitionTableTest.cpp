#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Support/Playtest/Playtest.hpp"
#include "Titles/TitleList.hpp"

namespace quenzy::test {
namespace {

std::string eventText(const Transition::Event& event) {
    if (event.conditions.empty()) {
        return event.id;
    }
    return fmt::format("{} when {}", event.id, fmt::join(event.conditions, " and "));
}

/// Relative to the source tree, also where the compiler was given a path relative to the build folder.
std::string whereText(const WrittenAt& where) {
    std::string_view file = where.file;
    while (file.starts_with("../")) {
        file.remove_prefix(3);
    }
    return fmt::format("{}:{}", file, where.line);
}

/// The rows written before `row` for the same state and event, which it is taken in place of: always,
/// or when its conditions hold.
std::vector<std::string> shadowed(const std::vector<Transition>& table, std::size_t row) {
    std::vector<std::string> lines;
    for (const Transition::Event& event : table.at(row).events) {
        for (std::size_t earlier = 0; earlier < row; ++earlier) {
            const Transition& other = table.at(earlier);
            const bool sameEvent = std::ranges::any_of(
                other.events, [&](const Transition::Event& their) { return their.id == event.id; });
            if (other.state == table.at(row).state && sameEvent) {
                lines.push_back(
                    fmt::format("    shadows {} on {}", whereText(other.where), eventText(event)));
            }
        }
    }
    return lines;
}

/// One line a row, as it is written, with the rows that it shadows beneath it.
std::string printed(const std::vector<Transition>& table) {
    std::string text;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const Transition& transition = table.at(row);
        std::vector<std::string> events;
        std::ranges::transform(transition.events, std::back_inserter(events), eventText);
        text += fmt::format("{:<26} {} -> {}  [{}]\n", stateName(transition.state), fmt::join(events, " | "),
                            transition.next ? stateName(*transition.next) : "(stays)",
                            whereText(transition.where));
        for (const std::string& line : shadowed(table, row)) {
            text += line + '\n';
        }
    }
    return text;
}

std::string keptCopy(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class TransitionTableTest : public testing::TestWithParam<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(EveryTitle, TransitionTableTest, testing::ValuesIn([] {
                             std::vector<std::string_view> keys;
                             std::ranges::transform(playableTitles(), std::back_inserter(keys),
                                                    &PlayableTitle::key);
                             return keys;
                         }()),
                         [](const auto& title) { return std::string(title.param); });

/// The kept copy shows a change to a title's table in review: a row that another now hides, or one
/// that moved. With QUENZY_UPDATE_TABLES set, the test writes the table it found in its place.
TEST_P(TransitionTableTest, IsTheKeptCopy) {
    const Playtest play{std::string(GetParam())};
    const std::string table = printed(play.title().transitions());
    const std::string path = fmt::format("{}/{}.txt", QUENZY_TABLES_DIR, GetParam());
    if (std::getenv("QUENZY_UPDATE_TABLES") != nullptr) {
        std::ofstream(path) << table;
    }
    EXPECT_EQ(table, keptCopy(path)) << "the table of " << GetParam() << " differs from " << path
                                     << "; run the test with QUENZY_UPDATE_TABLES=1 to keep the new one";
}

}  // namespace
}  // namespace quenzy::test
