#include "Platform/System/CommandLine.hpp"

#include <cstdio>
#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace quenzy::command_line {
namespace {

/// A flag that no program knows is the likeliest reason for anything else that is amiss (a misspelt
/// `--data-dir` leaves it missing), so it is the one named.
std::string describeUnknown(const std::string& argument) {
    return fmt::format("{} argument '{}'", argument.starts_with('-') ? "unknown" : "unexpected", argument);
}

/// The parser's own words for a flag without its value, or with one that is not a number, in those that
/// the scripts use.
std::string plainly(const std::string& mistake) {
    static const std::regex missingValue(R"(^(\S+): [0-9]+ required .* missing$)");
    static const std::regex notANumber(R"(^Could not convert: (\S+) = (.*)$)");
    std::smatch found;
    if (std::regex_match(mistake, found, missingValue)) {
        return found[1].str() + " needs a value";
    }
    if (std::regex_match(mistake, found, notANumber)) {
        return fmt::format("{}: '{}' is not a number", found[1].str(), found[2].str());
    }
    return mistake;
}

}  // namespace

std::string_view version() {
    return QUENZY_VERSION;
}

std::string identity(std::string_view program) {
    return fmt::format("{} {}", program, version());
}

int usageError(std::string_view program, std::string_view what) {
    fmt::print(stderr, "{}: {} (see --help)\n", program, what);
    return USAGE_STATUS;
}

std::optional<int> parse(CLI::App& command, int argc, const char* const* argv) {
    const std::string name = identity(command.get_name());
    command.set_version_flag("--version", name, "Print the name and the version, and stop");
    command.description(fmt::format("{}\nVersion {}.", command.get_description(), version()));
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // The help and the version are "errors" that succeed.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return command.exit(error);
        }
        const std::vector<std::string> unknown = command.remaining();
        return usageError(command.get_name(),
                          unknown.empty() ? plainly(error.what()) : describeUnknown(unknown.front()));
    }
}

}  // namespace quenzy::command_line
