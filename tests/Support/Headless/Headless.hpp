#pragma once

#include "Platform/Runtime.hpp"
#include "Platform/Sdl/LineSetter.hpp"
#include "Support/Headless/BuildFolders.hpp"
#include "Support/Headless/HeadlessAudio.hpp"
#include "Support/Headless/HeadlessDevice.hpp"
#include "Support/Headless/RulerCount.hpp"
#include "Support/Headless/ScriptedTransport.hpp"
#include "Support/Headless/Sight.hpp"
#include "Support/Headless/Snapshot.hpp"
#include "Support/Headless/TempFolder.hpp"

namespace quenzy::test {

class HeadlessGraphics;

struct HeadlessOptions {
    std::uint64_t seed = 1;
    /// For the generator of outcomes; by default one that follows from `seed`, so that a seed replays a
    /// run exactly.
    std::optional<std::uint64_t> outcomeSeed;
    /// Holds "documents" and "caches". By default a fresh folder, which is deleted afterwards.
    std::optional<std::filesystem::path> dataDir;
    /// By default the baked ones. The fonts always come from there.
    std::optional<std::filesystem::path> resources;
    Size window{Stage::WIDTH, Stage::HEIGHT};
    /// Whether requests that the script leaves open really go out.
    bool realNetwork = false;
    /// For the scripted network in game time, and for the real one.
    HttpDeadlines deadlines;
};

/// The whole platform on virtual time, and the hands and eyes of a player. Build it before, and drop it
/// after, whatever is under test. Every action throws if the app let an error go unhandled.
class Headless {
public:
    using Condition = std::function<bool()>;

    explicit Headless(const HeadlessOptions& options = {});
    ~Headless();

    // Time passes only through these, and through the gestures that say how long they take.

    /// In frames, the last of which is the first one at or after `time`.
    void advance(Millis time);
    void advanceFrames(int count = 1);
    /// Frame by frame. Throws, telling what is on the screen, if it takes longer than `limit`.
    void advanceUntil(const Condition& condition, Millis limit = 60s);
    /// The same, but answers whether it came true.
    [[nodiscard]] bool happensWithin(Millis limit, const Condition& condition);
    /// One long frame.
    void stall(Millis time);

    // Points are in stage coordinates.

    void press(Vec2 at, int finger = 1);
    void moveTo(Vec2 to, int finger = 1);
    void release(Vec2 at, int finger = 1);
    void tap(Vec2 at);
    /// In the middle of what the screen shows of it.
    void tap(const Node& node);
    /// The topmost one in sight. Throws if there is none.
    void tapPicture(std::string_view fileName);
    void tapText(std::string_view text);
    void hold(Vec2 at, Millis time);
    void drag(Vec2 from, Vec2 to, Millis time = 200ms);
    /// Two fingers, above and below `centre`, whose distance changes.
    void pinch(Vec2 centre, float fromGap, float toGap, Millis time = 200ms);
    void pressKey(Key key);
    void pressBack() { pressKey(Key::back); }
    void type(std::string text);
    void shake();

    void suspend();
    void resume();
    /// Closes the window: the app gets its exit notices.
    void close();
    bool hasQuit() const { return runtime_.isQuitting(); }

    /// What is in sight, bottom to top: see `nodesInSight`.
    std::vector<std::string> texts() const;
    std::vector<std::string> pictures() const;
    bool showsText(std::string_view text) const { return findText(text) != nullptr; }
    bool showsPicture(std::string_view fileName) const { return findPicture(fileName) != nullptr; }
    /// The topmost one in sight, or null.
    std::shared_ptr<Node> findText(std::string_view text) const;
    std::shared_ptr<Node> findPicture(std::string_view fileName) const;

    std::optional<Alert> alert() const { return Dialogs::getInstance().shownAlert(); }
    /// Taps the alert's button. Throws if there is no such button.
    void answerAlert(std::string_view button);
    bool showsActivityIndicator() const { return Dialogs::getInstance().isActivityIndicatorShown(); }

    Snapshot render() const;
    void screenshot(const std::filesystem::path& pngFile) const { render().save(pngFile); }
    /// How often a picture file has been read.
    int pictureLoads() const;
    /// The names of the pictures that were decoded in the frame that asked for them, in that order.
    std::vector<std::string> spotDecodes() const;

    /// How the rulers made for threads beside the frame loop have been used.
    RulerCount& rulerCount();
    /// How many lines of type have been set, on the frame thread and beside it.
    const LineSetter::Count& letteringCount() const;
    HeadlessDevice& device() { return device_; }
    HeadlessAudio& audio() { return audio_; }
    ScriptedTransport& network() { return network_; }

private:
    void touch(TouchPhase phase, int finger, Vec2 at);
    /// Tells `step` the share of `time` that has passed, after every frame.
    void overTime(Millis time, const std::function<void(float)>& step);
    void tapFound(const std::shared_ptr<Node>& node, std::string_view sought);
    [[noreturn]] void giveUp(std::string_view problem) const;
    void checkForFailure();

    bool isFailureTold_ = false;
    TempFolder scratch_;
    HeadlessDevice device_;
    std::unique_ptr<HeadlessGraphics> graphics_;
    HeadlessAudio audio_;
    ScriptedTransport network_;
    Runtime runtime_;
};

}  // namespace quenzy::test
