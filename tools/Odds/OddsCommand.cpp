/*
 * Runs the odds tool from its arguments to its exit status. The entry point hands over to run,
 * which picks one mode: a table or JSON computed from the rules of the titles, or spins priced
 * line by line from the input. Failures travel up as exceptions, and the entry point turns them
 * into a message and a status.
 */
#include "Odds/OddsCommand.hpp"

#include <cstdlib>
#include <istream>
#include <ostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Odds/SpinPricer.hpp"
#include "Odds/TitleOdds.hpp"
#include "Platform/System/CommandLine.hpp"
#include "Titles/Data/TitleData.hpp"

namespace quenzy {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view USAGE = "Usage: quenzy-odds [--json | --price]";

/// A command line that the program cannot use, told apart from a failure of the work itself.
struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The share is a fraction of one, so 0.25 with 4 decimals gives "25.0000 %". Zero gives a dash, as
// for the bonus of a title that has none.
std::string percent(double share, int decimals) {
    return share > 0 ? fmt::format("{:.{}f} %", 100 * share, decimals) : "-";
}

std::string_view labelOf(BonusChoice choice) {
    switch (choice) {
        case BonusChoice::MoreGames: return ", more games";
        case BonusChoice::HigherMultiplier: return ", higher multiplier";
        default: return "";
    }
}

void printTable(std::ostream& out) {
    constexpr std::string_view ROW = "{:<27}{:>13}{:>12}{:>12}{:>12}{:>14}\n";
    out << fmt::format(ROW, "title", "return", "lines", "scatters", "bonus", "bonus chance");
    for (const TitleData& title : allTitleData()) {
        const TitleOdds odds = computeOdds(title.makeRules());
        // A title takes one row per choice; its line, scatter and chance columns repeat, because
        // they do not depend on the choice.
        for (const ChoiceOdds& way : odds.choices) {
            out << fmt::format(ROW, fmt::format("{}{}", title.key, labelOf(way.choice)),
                               percent(way.totalReturn, 7), percent(odds.lineReturn, 4),
                               percent(odds.scatterReturn, 4), percent(way.bonusReturn, 4),
                               percent(odds.bonusChance, 4));
        }
    }
}

Json describe(const TitleRules& rules) {
    Json title;
    for (const ChoiceOdds& way : computeOdds(rules).choices) {
        // The first push_back turns the missing member into an array. The numbers follow the order
        // of the choices, which are not named in the output.
        title["returns"].push_back(way.totalReturn);
    }
    for (const WintableEntry& row : rules.wintableDefinition->entry()) {
        for (const PayId id : row.id) {
            title["paytable"][id.text()] = row.betMulti;
        }
    }
    return title;
}

Json describe(const GameResult& result) {
    // Starts as an array, so that a spin without a win prints [] and not null.
    Json entries = Json::array();
    for (const WinEntry& entry : result.entries) {
        const PayId id = entry.situation;
        // The six values carry no names, so readers of the output depend on their order.
        entries.push_back({entry.winline, entry.win.count(), id.symbol, id.count, id.multi, id.text()});
    }
    return {{"entries", entries}, {"bonusTrigger", result.bonusTrigger}};
}

void printJson(std::ostream& out) {
    Json titles;
    for (const TitleData& title : allTitleData()) {
        // The ordered JSON type keeps the titles in the order of the list instead of sorting them
        // by key.
        titles[std::string(title.key)] = describe(title.makeRules());
    }
    out << titles << '\n';
}

void priceLines(std::istream& in, std::ostream& out) {
    SpinPricer pricer;
    std::string request;
    for (int line = 1; std::getline(in, request); ++line) {
        try {
            out << describe(pricer.price(request)) << '\n';
        } catch (const std::logic_error& error) {
            // The first refused request ends the run, after the results of the earlier lines have
            // been written. As it is not a UsageError, it leads to the general failure status.
            throw std::invalid_argument(fmt::format("line {}: {}", line, error.what()));
        }
    }
}

void printHelp(std::ostream& out) {
    out << "Prints each title's exact return per credit staked at full lines, and its bonus chance.\n"
        << "Version " << command_line::version() << ".\n"
        << USAGE << "\n\n"
        << "  --json   the returns and the paytables as JSON\n"
        << "  --price  prices one spin per line of the standard input:\n"
        << "           " << SpinPricer::FORMAT << '\n';
}

void run(const std::vector<std::string_view>& arguments, std::istream& in, std::ostream& out) {
    // Several arguments leave the mode empty, so they match no option and reach the last branch,
    // which words its message by their count.
    const std::string_view mode = arguments.size() == 1 ? arguments.front() : "";
    if (arguments.empty()) {
        printTable(out);
    } else if (mode == "--json") {
        printJson(out);
    } else if (mode == "--price") {
        priceLines(in, out);
    } else if (mode == "--help" || mode == "-h") {
        printHelp(out);
    } else if (mode == "--version") {
        out << command_line::identity("quenzy-odds") << '\n';
    } else {
        throw UsageError(arguments.size() == 1 ? fmt::format("unknown argument '{}'", mode)
                                               : "give at most one of --json, --price, --help and --version");
    }
}

}  // namespace

int runOddsCommand(const std::vector<std::string_view>& arguments, std::istream& in, std::ostream& out,
                   std::ostream& errors) {
    try {
        run(arguments, in, out);
        // Output may still sit in a buffer, so a full disk can first show here. Without the flush
        // the command could report success for lost output.
        if (!out.flush()) {
            throw std::runtime_error("cannot write the output");
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // UsageError derives from std::exception, so its handler must come first to keep its own
        // status.
        errors << "quenzy-odds: " << error.what() << " (see --help)\n";
        return command_line::USAGE_STATUS;
    } catch (const std::exception& error) {
        errors << "quenzy-odds: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace quenzy
