/*
 * Turns the command line into Flags, or into an exit status when the parser has already ended the
 * matter. describe() ties the options to the fields of one Flags object, and parsing then fills
 * those fields through the stored references. parsePath() and parseSide() refuse bad text with
 * std::invalid_argument, which addOption() turns into the command-line library's own error.
 */
#include "App/Flags.hpp"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Platform/System/CommandLine.hpp"

namespace quenzy {
namespace {

constexpr int MIN_WINDOW_SIDE = 120;
constexpr int MAX_WINDOW_SIDE = 16'384;

int parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // from_chars stops at the first character that does not fit a number, so the end is checked
    // too: "720p" reads as 720 but is refused. Empty text and numbers too large for an int set the
    // error.
    if (error != std::errc() || end != text.end() || side < MIN_WINDOW_SIDE || side > MAX_WINDOW_SIDE) {
        throw std::invalid_argument(fmt::format("expected WxH, each from {} to {}, such as 1280x720",
                                                MIN_WINDOW_SIDE, MAX_WINDOW_SIDE));
    }
    return side;
}

std::filesystem::path parsePath(std::string_view text) {
    if (text.empty()) {
        throw std::invalid_argument("the path is empty");
    }
    return text;
}

template <typename Value>
CLI::Option* addOption(CLI::App& command, const std::string& name, std::optional<Value>& value,
                       Value (*parse)(std::string_view), const std::string& help) {
    // The optional is written during parsing, after this function has returned, so it must live
    // until then; name and parse are copied.
    const auto store = [name, &value, parse](const std::string& text) {
        try {
            value = parse(text);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError(name, error.what());
        }
    };
    return command.add_option_function<std::string>(name, store, help);
}

void describe(CLI::App& command, Flags& flags) {
    addOption(command, "--data-dir", flags.dataDir, parsePath, "Keep documents and caches here")
        ->type_name("DIR");
    addOption(command, "--config", flags.configFile, parsePath, "Read the settings from this file")
        ->type_name("FILE");
    addOption(command, "--server", flags.server, ServerAddress::parse,
              "Use this game server, not the stand-in")
        ->type_name("HOST[:PORT]");
    addOption(command, "--size", flags.size, WindowSize::parse, "The size of the window")->type_name("WxH");
    command.add_flag("--simulator", flags.isSimulator,
                     "Behave as in development: print errors, watch memory");
    command.footer(
        "The game server's credential (user:password) comes from the config file or from\n"
        "the environment variable QUENZY_SERVER_CREDENTIAL.");
}

}  // namespace

WindowSize WindowSize::parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    // "1280x720" splits at 4 into "1280" and "720". Without an x the second part is empty, which
    // parseSide() refuses; "800x600x2" fails on its second part, "600x2".
    return {parseSide(text.substr(0, cross)),
            parseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

std::variant<Flags, Flags::Exit> Flags::parse(int argc, const char* const* argv,
                                              const std::function<void(CLI::App&)>& extend) {
    Flags flags;
    CLI::App command("Orvalt Quenzy: eight slot machines, played for credits.", "quenzy");
    describe(command, flags);
    if (extend) {
        // Before parsing, so that options added here are known to it.
        extend(command);
    }
    if (const auto status = command_line::parse(command, argc, argv)) {
        return Exit{*status};
    }
    return flags;
}

}  // namespace quenzy
