/*
 * Opens a link by running `xdg-open` as a child process, provided that the link has a scheme and
 * that some program is noted as its handler. `schemeOf` reads the scheme, `hasHandler` looks it up
 * in the desktop's association files, and `spawnOpener` starts the child. The process ids are kept
 * so that later calls can collect the children that have ended.
 */
#include "Platform/Sdl/UrlOpener.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quenzy {
namespace {

namespace fs = std::filesystem;

/// In small letters. Since it begins with a letter, a link cannot pass for one of the opener's options.
std::optional<std::string> schemeOf(const std::string& url) {
    std::string scheme;
    for (const unsigned char byte : url) {
        if (byte == ':' && !scheme.empty()) {
            return scheme;
        }
        // Digits and these signs count only after a first letter: `a+b:x` gives `a+b`, while
        // `1a:x` stops at once with no scheme.
        const bool mayFollow = std::isdigit(byte) != 0 || byte == '+' || byte == '-' || byte == '.';
        if (std::isalpha(byte) == 0 && (scheme.empty() || !mayFollow)) {
            break;
        }
        scheme += static_cast<char>(std::tolower(byte));
    }
    return std::nullopt;
}

std::string variableOr(const char* name, const std::string& fallback) {
    const char* const value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value != nullptr && *value != '\0' ? value : fallback;
}

/// The files in which a desktop notes which program takes what.
std::vector<fs::path> associationLists() {
    const std::string home = variableOr("HOME", "");
    std::vector lists{fs::path(variableOr("XDG_CONFIG_HOME", home + "/.config")) / "mimeapps.list"};
    std::istringstream dataFolders(variableOr("XDG_DATA_HOME", home + "/.local/share") + ':' +
                                   variableOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(dataFolders, folder, ':');) {
        lists.emplace_back(folder + "/applications/mimeapps.list");
        lists.emplace_back(folder + "/applications/mimeinfo.cache");
    }
    return lists;
}

bool hasLineBeginning(const fs::path& file, const std::string& start) {
    std::ifstream lines(file);
    std::string line;
    while (std::getline(lines, line) && !line.starts_with(start)) {
    }
    // The stream has failed only if the lines ran out or the file could not be read, so a match
    // leaves it true.
    return static_cast<bool>(lines);
}

bool hasHandler(const std::string& scheme) {
    // For these the opener has fallbacks of its own.
    if (scheme == "http" || scheme == "https" || scheme == "mailto") {
        return true;
    }
    // The closing `=` keeps a scheme `ab` from matching an entry for `abc`.
    return std::ranges::any_of(associationLists(), [&](const fs::path& list) {
        return hasLineBeginning(list, "x-scheme-handler/" + scheme + "=");
    });
}

std::optional<pid_t> spawnOpener(std::string url) {
    std::string program = "xdg-open";
    // The argument list has to end in null, and its pointers are to writable characters, hence the
    // local strings.
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};

    // A browser lives on after the game, and must not keep its sockets and files open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure == 0 ? std::optional(child) : std::nullopt;
}

}  // namespace

bool UrlOpener::open(const std::string& url) {
    // `waitpid` gives 0 for a child that is still running, which stays listed; one that has ended
    // is collected here and would otherwise remain a zombie.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    const std::optional<std::string> scheme = schemeOf(url);
    const std::optional<pid_t> child = scheme && hasHandler(*scheme) ? spawnOpener(url) : std::nullopt;
    if (child) {
        children_.push_back(*child);
    }
    return child.has_value();
}

}  // namespace quenzy
