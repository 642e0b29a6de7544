#pragma once

#include <functional>
#include <optional>
#include <string>

#include "App/Flags.hpp"
#include "Platform/System/Files.hpp"
#include "Services/AppSettings.hpp"

namespace quenzy {

/// Looks up an environment variable. One that is empty counts as not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> processEnvironment(const char* name);

/// All that is decided before the app starts. Flags hold over the environment, and both over the config file.
struct Configuration {
    /// Reads the config file. Throws with what is wrong, fit to be shown to the player.
    static Configuration resolve(const Flags& flags, const Environment& environment = processEnvironment);

    AppSettings settings;
    /// No game server was named: whoever starts the stand-in puts its address into `settings`.
    bool needsStandInServer = true;
    FolderPaths folders;
    /// `$XDG_STATE_HOME/quenzy/quenzy.log`, or with `--data-dir DIR`, `DIR/state/quenzy.log`.
    std::filesystem::path logFile;
    std::optional<WindowSize> windowSize;
    bool isSimulator = false;
};

}  // namespace quenzy
