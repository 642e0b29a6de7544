#pragma once

#include <filesystem>

#include "Platform/Net/CurlTransport.hpp"
#include "Platform/Runtime.hpp"
#include "Platform/Sdl/DesktopDevice.hpp"
#include "Platform/Sdl/FramePacer.hpp"
#include "Platform/Sdl/InputTranslator.hpp"
#include "Platform/Sdl/InstanceLock.hpp"
#include "Platform/Sdl/SdlAudioDevice.hpp"
#include "Platform/Sdl/SdlGraphics.hpp"
#include "Platform/Sdl/Window.hpp"

namespace quenzy {

struct DesktopOptions {
    FolderPaths folders;
    /// Where this run's log goes; the earlier runs' lie beside it.
    std::filesystem::path logFile;
    /// A shape wider than the stage's gives a negative screen origin, which then stays.
    Size window{Stage::WIDTH, Stage::HEIGHT};
    bool isSimulator = false;
};

/// The whole platform in a real window. Build it, build the app on top of it, and call `run`.
class Desktop {
public:
    /// Throws a line for the user if the data folder is unwritable or in use, or there is no display.
    explicit Desktop(const DesktopOptions& options);

    /// Runs until the app quits, the window is closed or a signal asks for the end. Then it sends the
    /// exit notices and answers the exit status.
    int run();

private:
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindow(int what);
    void resume();
    void runFrame();

    InstanceLock lock_;
    Window window_;
    DesktopDevice device_;
    SdlGraphics graphics_;
    SdlAudioDevice audioDevice_;
    CurlTransport transport_;
    Runtime runtime_;
    InputTranslator translator_;
    FramePacer pacer_{Millis::zero()};
};

/// For a failure that ends the game before its window opens: a message box tells someone who started it
/// from the desktop's menu, where no console shows, besides the console line. Nothing without a display.
void tellStartFailure(const std::string& text);

/// For an error that nothing handled and that ended the game: a message box names the log of the run,
/// which a report of the problem wants, besides the console line.
void tellStopOnError(const std::filesystem::path& logFile);

}  // namespace quenzy
