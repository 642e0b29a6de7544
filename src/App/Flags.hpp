#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <variant>

#include "Services/ServerAddress.hpp"

namespace CLI {
class App;
}

namespace quenzy {

struct WindowSize {
    int width;
    int height;

    /// Reads "WxH". Throws std::invalid_argument otherwise.
    static WindowSize parse(std::string_view text);

    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

/// What the command line asks for.
struct Flags {
    /// The program has nothing more to do: the help, or what is wrong with the flags, has been printed.
    struct Exit {
        int status;
    };

    /// A tool that runs the game gives the command its own name and options in `extend`.
    static std::variant<Flags, Exit> parse(int argc, const char* const* argv,
                                           const std::function<void(CLI::App&)>& extend = {});

    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> configFile;
    std::optional<ServerAddress> server;
    std::optional<WindowSize> size;
    bool isSimulator = false;
};

}  // namespace quenzy
