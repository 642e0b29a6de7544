#include "Platform/System/CommandLine.hpp"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace quenzy::command_line {

int usageError(std::string_view program, std::string_view what) {
    fmt::print(stderr, "{}: {} (see --help)\n", program, what);
    return USAGE_STATUS;
}

std::optional<int> parse(CLI::App& command, int argc, const char* const* argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // The help and the version are "errors" that succeed.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return command.exit(error);
        }
        return usageError(command.get_name(), error.what());
    }
}

}  // namespace quenzy::command_line
