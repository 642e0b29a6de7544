#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "Bench/TransitionBench.hpp"
#include "Bench/WindowBench.hpp"
#include "Platform/Net/CurlTransport.hpp"
#include "Platform/Runtime.hpp"
#include "Platform/Sdl/DesktopDevice.hpp"
#include "Platform/Sdl/SdlAudioDevice.hpp"
#include "Platform/Sdl/SdlGraphics.hpp"
#include "Platform/Sdl/Viewport.hpp"
#include "Platform/Sdl/Window.hpp"

namespace quenzy {

/// The SDL back end as the game has it, with the frame loop in the bench's hands.
class Rig {
public:
    /// Whatever arrives from outside in a frame: a touch, a key, a notice.
    using Arrival = std::function<void()>;

    explicit Rig(const std::filesystem::path& data);

    /// The build's, which holds the programs, the resources and the downloadable content.
    static std::filesystem::path buildFolder();
    static double millisSince(std::chrono::steady_clock::time_point from);

    /// One frame of the game, as `Desktop` runs it: the input that came in, one tick of game time, the
    /// audio update and the window's present, timed together. With a scene, a frame that drew anything
    /// is counted, and right after it the bare loop draws the same pictures, so that both meet the same
    /// machine.
    void frame(SceneFigures* scene = nullptr, const Arrival& input = {});
    void frames(int count);
    /// A touch that begins in one frame and ends in the next.
    void tap(Vec2 at, SceneFigures* scene = nullptr);
    /// In the middle of the topmost picture or text in sight that is so named. Throws if there is none.
    void tapPicture(std::string_view fileName);
    void tapText(std::string_view text);
    bool showsText(std::string_view text) const;

    /// Every frame counts here, whatever the scene.
    WorstFrame& worstFrame() { return worst_; }
    /// The most that one frame of a scene has shown.
    std::size_t pictureBytes() const { return pictureBytes_; }
    std::string rendererName() const;
    const FolderPaths& folders() const { return folders_; }

private:
    static void drainEvents();
    Viewport viewport() const;

    FolderPaths folders_;
    Window window_;
    DesktopDevice device_;
    SdlGraphics graphics_;
    SdlAudioDevice audioDevice_;
    CurlTransport transport_;
    Runtime runtime_;
    std::size_t pictureBytes_ = 0;
    WorstFrame worst_;
};

}  // namespace quenzy
