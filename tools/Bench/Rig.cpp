/*
 * Drives the game's SDL back end one frame at a time and times it. Taps, waits and plain runs of
 * frames all go through frame(), which feeds the input in, ticks the runtime, presents the window
 * and records the worst frame. Given a scene, it also replays the same picture as a BareFrame and
 * adds both times up, to be divided by the frame count. Taps by name look the node up among those
 * in sight and touch its visible middle.
 */
#include "Bench/Rig.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include "Bench/BareFrame.hpp"
#include "Support/Headless/Sight.hpp"

namespace quenzy {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::shared_ptr<Node> topmostInSight(std::optional<std::string> (*labelOf)(const Node&),
                                     std::string_view label) {
    const std::vector<std::shared_ptr<Node>> nodes = test::nodesInSight();
    // Searches from the back, where the topmost node is. A node without a label yields an empty
    // optional, which equals no label.
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const auto& node) { return labelOf(*node) == label; });
    return found != nodes.rend() ? *found : nullptr;
}

}  // namespace

fs::path Rig::buildFolder() {
    // Goes up twice from the running program: build/tools/bench gives build.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

double Rig::millisSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Members are built in the order of their declaration, so the runtime comes after the graphics,
// audio and transport it is given, and goes before them at the end. The seeds are constants, so
// that runs can be compared.
Rig::Rig(const fs::path& data)
    : folders_{buildFolder() / "resources", data / "documents", data / "caches"},
      window_({Stage::WIDTH, Stage::HEIGHT}),
      device_(folders_.documents, data / "state" / "quenzy.log", false),
      graphics_(window_.renderer(), folders_.resources),
      runtime_({.graphics = graphics_,
                .audioDevice = audioDevice_,
                .transport = transport_,
                .folders = folders_,
                .seed = 1,
                .outcomeSeed = 2}) {}

void Rig::frame(SceneFigures* scene, const Arrival& input) {
    // Before the clock starts, so that clearing the queue is not charged to the game.
    drainEvents();
    const Clock::time_point start = Clock::now();
    if (input) {
        input();
    }
    runtime_.tick(FRAME_TIME);
    audioDevice_.update();
    const double update = millisSince(start);
    const Clock::time_point presentStart = Clock::now();
    const bool painted = window_.present();
    const double present = millisSince(presentStart);
    // Ahead of the early return, so that frames which painted nothing count towards the worst as
    // well.
    worst_.add(update, present);
    if (!painted || scene == nullptr) {
        return;
    }
    DrawList list;
    Stage::getInstance().draw(list);
    // Built before its clock starts: turning the scene into calls is not part of the floor, while
    // the bare draw's own present is, as it is for the game.
    const BareFrame bare(list, viewport());
    const Clock::time_point bareStart = Clock::now();
    bare.draw(*window_.renderer());
    scene->bareFrame += millisSince(bareStart);
    scene->gameFrame += update + present;
    ++scene->frames;
    pictureBytes_ = std::max(pictureBytes_, bare.pictureBytes());
}

void Rig::frames(int count) {
    for (int i = 0; i < count; ++i) {
        frame();
    }
}

void Rig::tap(Vec2 at, SceneFigures* scene) {
    frame(scene, [at] { Input::getInstance().sendTouch({TouchPhase::began, 1, at}); });
    frame(scene, [at] { Input::getInstance().sendTouch({TouchPhase::ended, 1, at}); });
}

void Rig::tapPicture(std::string_view fileName) {
    const std::shared_ptr<Node> node = topmostInSight(test::pictureOf, fileName);
    if (!node) {
        throw std::runtime_error(fmt::format("the bench found no {} to tap", fileName));
    }
    // Cut to the screen first, so that a picture hanging over the edge is touched where it shows:
    // one from -100 to 100, on a screen that starts at 0, is tapped at 50.
    tap(node->stageBounds().intersected(Stage::screenArea()).centre());
}

void Rig::tapText(std::string_view text) {
    const std::shared_ptr<Node> node = topmostInSight(test::textOf, text);
    if (!node) {
        throw std::runtime_error(fmt::format("the bench found no \"{}\" to tap", text));
    }
    tap(node->stageBounds().intersected(Stage::screenArea()).centre());
}

bool Rig::showsText(std::string_view text) const {
    return topmostInSight(test::textOf, text) != nullptr;
}

std::string Rig::rendererName() const {
    // Zeroed, so that a failed query leaves the name null and gives "unknown".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window_.renderer().get(), &info);
    return info.name != nullptr ? info.name : "unknown";
}

// Throws the events away: real mouse or key input must not disturb the script. Polling also lets
// SDL serve the window system.
void Rig::drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
}

Viewport Rig::viewport() const {
    int width = 0;
    int height = 0;
    // The renderer's size in pixels, which can differ from the window's on a dense display.
    SDL_GetRendererOutputSize(window_.renderer().get(), &width, &height);
    return {Stage::screenArea(), {static_cast<float>(width), static_cast<float>(height)}};
}

}  // namespace quenzy
