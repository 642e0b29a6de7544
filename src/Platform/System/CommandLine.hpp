#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

/// How every program of the game answers its command line, so that they all speak alike.
namespace quenzy::command_line {

/// The exit status of a command line that the program cannot use.
inline constexpr int USAGE_STATUS = 2;

/// The version of the game, which every program shares.
std::string_view version();

/// "<program> <version>", what `--version` prints.
std::string identity(std::string_view program);

/// Prints "<program>: <what is wrong> (see --help)" to the error stream and answers `USAGE_STATUS`.
int usageError(std::string_view program, std::string_view what);

/// Parses the command line, with `--version` added and the version in the help. Answers the status to exit
/// with when the program has nothing more to do: 0 after `--help` has printed the usage, `USAGE_STATUS` after
/// the first mistake has been named in one line.
std::optional<int> parse(CLI::App& command, int argc, const char* const* argv);

}  // namespace quenzy::command_line
