#include "App/Launch.hpp"

#include <cstdlib>

#include <fmt/core.h>

#include "App/Configuration.hpp"
#include "Platform/Sdl/Desktop.hpp"
#include "server/GameServer.hpp"

namespace quenzy {
namespace {

DesktopOptions desktopOptions(const Configuration& configuration) {
    DesktopOptions options{.folders = configuration.folders,
                           .logFile = configuration.logFile,
                           .isSimulator = configuration.isSimulator};
    if (const auto size = configuration.windowSize) {
        options.window = {static_cast<float>(size->width), static_cast<float>(size->height)};
    }
    return options;
}

/// Points `settings` at the server that it starts.
std::unique_ptr<server::GameServer> startStandInServer(const FolderPaths& folders, AppSettings& settings) {
    // Both folders are siblings of configured ones: documents at /d/documents puts the server's
    // data in /d/server. The paths must not end in a slash, or parent_path() would strip just
    // that.
    const server::ServerOptions options = server::GameServer::embedded(
        folders.documents.parent_path() / "server", folders.resources.parent_path() / "content");
    auto standIn = std::make_unique<server::GameServer>(options);
    settings.server = {options.host, static_cast<std::uint16_t>(standIn->port())};
    settings.credential = options.credential;
    return standIn;
}

int play(Configuration configuration, const App::FirstScreen& firstScreen) {
    // First, for it claims the data folder, which the stand-in server writes to as well.
    Desktop desktop(desktopOptions(configuration));
    const auto standIn = configuration.needsStandInServer
                             ? startStandInServer(configuration.folders, configuration.settings)
                             : nullptr;
    // The settings are moved away here, so the server must have written its address into them
    // before. Leaving the function destroys the app first, then the server, then the desktop.
    const App app(std::move(configuration.settings), firstScreen);
    const int status = desktop.run();
    if (status != EXIT_SUCCESS) {
        fmt::print(stderr, "quenzy: the game stopped on an error; the log of this run is {}\n",
                   configuration.logFile.string());
        tellStopOnError(configuration.logFile);
    }
    return status;
}

}  // namespace

int launch(const Flags& flags, const App::FirstScreen& firstScreen) {
    try {
        return play(Configuration::resolve(flags), firstScreen);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quenzy: {}\n", error.what());
        tellStartFailure(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace quenzy
