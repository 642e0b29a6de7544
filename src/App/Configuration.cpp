/*
 * Combines the flags, the environment and the config file into one Configuration. resolve() reads
 * the file first, then lets the environment's credential and the server flag override what it
 * says. The folders and the log's path depend on the flags and the environment alone, by way of
 * appFolderIn(). Paths are only worked out here; no folder is created.
 */
#include "App/Configuration.hpp"

#include <cstdlib>

#include "App/ConfigFile.hpp"
#include "Platform/System/ShippedData.hpp"

namespace quenzy {
namespace {

namespace fs = std::filesystem;

/// One of the user's base folders, by the variable that names it and its usual place in the home folder.
struct BaseFolder {
    const char* variable;
    const char* inHome;
};

constexpr BaseFolder DATA_HOME{"XDG_DATA_HOME", ".local/share"};
constexpr BaseFolder CACHE_HOME{"XDG_CACHE_HOME", ".cache"};
constexpr BaseFolder CONFIG_HOME{"XDG_CONFIG_HOME", ".config"};
constexpr BaseFolder STATE_HOME{"XDG_STATE_HOME", ".local/state"};
constexpr const char* LOG_FILE = "quenzy.log";

std::optional<fs::path> appFolderIn(BaseFolder base, const Environment& environment) {
    // A relative path in the variable is ignored, as if it were unset. XDG_CACHE_HOME=/var/c gives
    // /var/c/quenzy; with "c" instead and HOME=/home/me, the result is /home/me/.cache/quenzy.
    if (const fs::path named = environment(base.variable).value_or(""); named.is_absolute()) {
        return named / "quenzy";
    }
    const auto home = environment("HOME");
    return home ? std::optional(fs::path(*home) / base.inHome / "quenzy") : std::nullopt;
}

FolderPaths chooseFolders(const Flags& flags, const Environment& environment) {
    const fs::path resources = shippedDataFolder() / "resources";
    if (flags.dataDir) {
        // Made absolute so that a later change of the working directory does not move the saves.
        const fs::path dataDir = fs::absolute(*flags.dataDir);
        return {resources, dataDir / "documents", dataDir / "caches"};
    }
    const auto data = appFolderIn(DATA_HOME, environment);
    const auto caches = appFolderIn(CACHE_HOME, environment);
    // HOME may be missing as long as both variables name absolute folders.
    if (!data || !caches) {
        throw std::runtime_error("HOME is not set: name a folder for the game's data with --data-dir");
    }
    return {resources, *data / "documents", *caches};
}

fs::path chooseLogFile(const Flags& flags, const Environment& environment) {
    if (flags.dataDir) {
        return fs::absolute(*flags.dataDir) / "state" / LOG_FILE;
    }
    if (const auto state = appFolderIn(STATE_HOME, environment)) {
        return *state / LOG_FILE;
    }
    // Without HOME but with a data folder named, the log goes beside the saves, as with --data-dir; where
    // there is no data folder either, the folders above have already refused.
    return appFolderIn(DATA_HOME, environment).value_or(fs::path()) / "state" / LOG_FILE;
}

ConfigFile readConfigFile(const Flags& flags, const Environment& environment) {
    if (flags.configFile) {
        // A file named by flag must be readable, or read() throws; the user's own file below is
        // optional.
        return ConfigFile::read(*flags.configFile);
    }
    const auto folder = appFolderIn(CONFIG_HOME, environment);
    std::error_code unreachable;
    // The error code makes an unreachable folder count as having no file, where the other overload
    // would throw.
    const bool hasOwnFile = folder && fs::exists(*folder / "quenzy.conf", unreachable);
    return hasOwnFile ? ConfigFile::read(*folder / "quenzy.conf") : ConfigFile();
}

}  // namespace

std::optional<std::string> processEnvironment(const char* name) {
    const char* const value = std::getenv(name);
    // An empty variable counts as unset, so the callers fall back to their defaults.
    return value != nullptr && *value != '\0' ? std::optional<std::string>(value) : std::nullopt;
}

Configuration Configuration::resolve(const Flags& flags, const Environment& environment) {
    ConfigFile file = readConfigFile(flags, environment);
    if (const auto credential = environment("QUENZY_SERVER_CREDENTIAL")) {
        file.setCredential(*credential);
    }
    // The flag replaces host and port together, not one of them.
    file.settings.server = flags.server.value_or(file.settings.server);
    // Members are initialised in the order written, and chooseLogFile() relies on chooseFolders()
    // having thrown already if there is no data folder. Moving the settings out leaves namesServer
    // intact, as it is a separate member of the file.
    return {.settings = std::move(file.settings),
            .needsStandInServer = !flags.server && !file.namesServer,
            .folders = chooseFolders(flags, environment),
            .logFile = chooseLogFile(flags, environment),
            .windowSize = flags.size,
            .isSimulator = flags.isSimulator};
}

}  // namespace quenzy
