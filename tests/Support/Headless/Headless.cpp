/*
 * Runs the app frame by frame on virtual time and acts as its player. All time passes through
 * `stall`, which lets background work finish, ticks the runtime and looks for a failure; gestures
 * send touches to `Input` and advance frames between them. Searches go through the nodes in sight,
 * and what they find is tapped like any other point. An error the app left unhandled is thrown by
 * the action that notices it, or printed by the destructor.
 */
#include "Support/Headless/Headless.hpp"

#include <cstdlib>

#include <fmt/format.h>

#include "Platform/Net/CurlTransport.hpp"
#include "Platform/Sdl/Viewport.hpp"
#include "Support/Headless/HeadlessGraphics.hpp"

namespace quenzy::test {
namespace {

using Label = std::optional<std::string> (*)(const Node&);

/// Far longer than any chore takes; a chore that takes longer is let be late rather than hang the test.
constexpr std::chrono::milliseconds BACKGROUND_LIMIT{10'000};

int framesIn(Millis time) {
    // Rounds up to whole frames. The microsecond taken off keeps a tiny excess over a whole number
    // of frames from costing one more, and a time of zero gives no frame.
    return static_cast<int>(std::ceil((time - 1us) / FRAME_TIME));
}

FolderPaths foldersFor(const HeadlessOptions& options, const std::filesystem::path& scratch) {
    const std::filesystem::path data = options.dataDir.value_or(scratch);
    return {options.resources.value_or(bakedResources()), data / "documents", data / "caches"};
}

std::vector<std::string> labelsInSight(Label labelOf) {
    std::vector<std::string> labels;
    for (const auto& node : nodesInSight()) {
        if (auto label = labelOf(*node); label && !label->empty()) {
            labels.push_back(std::move(*label));
        }
    }
    return labels;
}

std::shared_ptr<Node> topmost(const std::vector<std::shared_ptr<Node>>& nodes, Label labelOf,
                              std::string_view label) {
    // The nodes come bottom to top, so the search runs from the back. A node without a label never
    // matches, since an empty optional equals no text.
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const auto& node) { return labelOf(*node) == label; });
    return found != nodes.rend() ? *found : nullptr;
}

std::string describe(const UncaughtError& error) {
    return fmt::format("uncaught error: {}\n{}", error.message, error.stackTrace);
}

/// A seed of its own for the generator of outcomes, which follows from the run's seed.
std::uint64_t outcomeSeedFor(std::uint64_t seed) {
    // One step of splitmix64: seeds that lie close give streams that lie far apart.
    std::uint64_t mixed = seed + 0x9e3779b97f4a7c15ULL;
    // Unsigned arithmetic wraps around by definition, and each of these steps can be undone, so
    // two different seeds never end up with the same outcome seed.
    mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebULL;
    return mixed ^ (mixed >> 31U);
}

}  // namespace

// `runtime_` is declared last because it is built from the members before it; for the same reason
// it is destroyed first.
Headless::Headless(const HeadlessOptions& options)
    : graphics_(std::make_unique<HeadlessGraphics>(options.window)),
      network_(options.deadlines),
      runtime_({.graphics = *graphics_,
                .audioDevice = audio_,
                .transport = network_,
                .folders = foldersFor(options, scratch_.path()),
                .seed = options.seed,
                .outcomeSeed = options.outcomeSeed.value_or(outcomeSeedFor(options.seed)),
                .screenOriginX = Viewport::screenOriginFor(options.window)}) {
    if (options.realNetwork) {
        network_.forwardTo(std::make_unique<CurlTransport>(options.deadlines));
    }
}

Headless::~Headless() {
    // A destructor must not throw, so a failure that no action has reported yet ends the program
    // here instead of passing unnoticed.
    if (runtime_.failure() && !isFailureTold_) {
        fmt::print(stderr, "{}\n", describe(*runtime_.failure()));
        std::abort();
    }
}

RulerCount& Headless::rulerCount() {
    return graphics_->rulerCount();
}

const LineSetter::Count& Headless::letteringCount() const {
    return graphics_->letteringCount();
}

void Headless::advance(Millis time) {
    advanceFrames(framesIn(time));
}

void Headless::advanceFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        stall(FRAME_TIME);
    }
}

void Headless::advanceUntil(const Condition& condition, Millis limit) {
    if (!happensWithin(limit, condition)) {
        giveUp(fmt::format("still waiting after {} ms", limit.count()));
    }
}

bool Headless::happensWithin(Millis limit, const Condition& condition) {
    // The condition is asked before the first frame and after each one, so a limit of two frames
    // asks three times, and a condition that already holds costs no time.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        advanceFrames();
    }
    return true;
}

void Headless::stall(Millis time) {
    // What the threads beside the frame loop do takes no game time: it is done by the next frame.
    graphics_->betweenFrames();
    // Must come before the tick, so that this frame finds the work done, however long the threads
    // really took.
    BackgroundWork::getInstance().settle(BACKGROUND_LIMIT);
    // The device's clock moves first, so that code run by the tick already reads the new time.
    device_.passWallTime(time);
    runtime_.tick(time);
    graphics_->endFrame();
    // Comes last, so that the frame is complete before its error is thrown.
    checkForFailure();
}

void Headless::press(Vec2 at, int finger) {
    touch(TouchPhase::began, finger, at);
}

void Headless::moveTo(Vec2 to, int finger) {
    touch(TouchPhase::moved, finger, to);
}

void Headless::release(Vec2 at, int finger) {
    touch(TouchPhase::ended, finger, at);
}

void Headless::tap(Vec2 at) {
    // Zero time means no frame: press and release fall between the same two frames.
    hold(at, Millis::zero());
}

void Headless::tap(const Node& node) {
    // Clipping comes first, so that a node partly off the screen is hit where it shows. On a
    // screen that ends at 800, one from 700 to 1000 is tapped at 750, not at 850.
    tap(node.stageBounds().intersected(Stage::screenArea()).centre());
}

void Headless::tapPicture(std::string_view fileName) {
    tapFound(findPicture(fileName), fileName);
}

void Headless::tapText(std::string_view text) {
    tapFound(findText(text), text);
}

void Headless::hold(Vec2 at, Millis time) {
    press(at);
    advance(time);
    release(at);
}

void Headless::drag(Vec2 from, Vec2 to, Millis time) {
    press(from);
    // The last step has the share 1, so the finger has arrived at `to` before it is lifted there,
    // with no frame in between.
    overTime(time, [&](float share) { moveTo(from + (to - from) * share); });
    release(to);
}

void Headless::pinch(Vec2 centre, float fromGap, float toGap, Millis time) {
    const auto touchBoth = [&](TouchPhase phase, float share) {
        // Each finger stands half the gap from the centre. From 100 to 400, the gap halfway is
        // 250, which puts them 125 above and below.
        const Vec2 half{0, std::lerp(fromGap, toGap, share) / 2};
        touch(phase, 1, centre - half);
        touch(phase, 2, centre + half);
    };
    touchBoth(TouchPhase::began, 0);
    overTime(time, [&](float share) { touchBoth(TouchPhase::moved, share); });
    touchBoth(TouchPhase::ended, 1);
}

void Headless::pressKey(Key key) {
    // No frame runs here, so an error raised while the key is handled has to be looked for at
    // once.
    Input::getInstance().sendKey(key);
    checkForFailure();
}

void Headless::type(std::string text) {
    Input::getInstance().sendText(std::move(text));
    checkForFailure();
}

void Headless::shake() {
    Input::getInstance().sendShake();
    checkForFailure();
}

void Headless::suspend() {
    runtime_.suspend();
    checkForFailure();
}

void Headless::resume() {
    runtime_.resume();
    checkForFailure();
}

void Headless::close() {
    runtime_.shutDown();
    checkForFailure();
}

std::vector<std::string> Headless::texts() const {
    return labelsInSight(textOf);
}

std::vector<std::string> Headless::pictures() const {
    return labelsInSight(pictureOf);
}

std::shared_ptr<Node> Headless::findText(std::string_view text) const {
    return topmost(nodesInSight(), textOf, text);
}

std::shared_ptr<Node> Headless::findPicture(std::string_view fileName) const {
    return topmost(nodesInSight(), pictureOf, fileName);
}

void Headless::answerAlert(std::string_view button) {
    // Searches only the modal layer, so that a text on the page beneath that reads the same is not
    // tapped instead.
    tapFound(topmost(nodesInSight(*Stage::modalLayer()), textOf, button), button);
}

Snapshot Headless::render() const {
    return graphics_->render();
}

int Headless::pictureLoads() const {
    return graphics_->pictureLoads();
}

std::vector<std::string> Headless::spotDecodes() const {
    std::vector<std::string> names;
    for (const auto& file : graphics_->spotDecodes()) {
        names.push_back(file.filename().string());
    }
    return names;
}

void Headless::touch(TouchPhase phase, int finger, Vec2 at) {
    Input::getInstance().sendTouch({phase, finger, at});
    checkForFailure();
}

void Headless::overTime(Millis time, const std::function<void(float)>& step) {
    // At least one frame, so that even a gesture of zero time reaches the share 1 and nothing is
    // divided by zero.
    const int frames = std::max(framesIn(time), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        advanceFrames();
        step(static_cast<float>(frame) / static_cast<float>(frames));
    }
}

void Headless::tapFound(const std::shared_ptr<Node>& node, std::string_view sought) {
    if (!node) {
        // Never returns, which is why the node can be dereferenced below.
        giveUp(fmt::format("\"{}\" is not there to tap", sought));
    }
    tap(*node);
}

void Headless::giveUp(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}\n  texts: {}\n  pictures: {}", problem,
                                         fmt::join(texts(), " | "), fmt::join(pictures(), " ")));
}

void Headless::checkForFailure() {
    if (runtime_.failure()) {
        // Set before the throw, so that the destructor does not abort the program while this
        // exception unwinds. The failure itself remains, so later actions throw again.
        isFailureTold_ = true;
        throw std::runtime_error(describe(*runtime_.failure()));
    }
}

}  // namespace quenzy::test
