#pragma once

#include "Platform/Audio/Audio.hpp"
#include "Platform/Core/BackgroundWork.hpp"
#include "Platform/Core/Dispatcher.hpp"
#include "Platform/Core/ErrorTrap.hpp"
#include "Platform/Input/Input.hpp"
#include "Platform/Net/Http.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/System/Files.hpp"
#include "Platform/System/Random.hpp"
#include "Platform/Time/Timeline.hpp"
#include "Platform/Ui/Dialogs.hpp"

namespace quenzy {

/// What a back end brings. These, and its `Device`, must outlive the runtime.
struct RuntimeSetup {
    Graphics& graphics;
    AudioDevice& audioDevice;
    Transport& transport;
    FolderPaths folders;
    std::uint64_t seed = 0;
    /// For the generator of outcomes, which has its own.
    std::uint64_t outcomeSeed = 0;
    float screenOriginX = 0;
};

/// Owns the portable half of the platform. A back end builds one, lets the app be built on top of
/// it, feeds `Input`, and calls `tick` sixty times a second until the app wants to quit.
class Runtime : public Singleton<Runtime> {
public:
    explicit Runtime(const RuntimeSetup& setup);

    /// One frame, `elapsed` after the last. Does nothing while suspended or quitting.
    void tick(Millis elapsed);
    void suspend();
    void resume();
    bool isSuspended() const { return suspended_; }

    /// Asks for the app to end after this frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    /// Sends the exit notices, once, and lets the last reports leave. Call it before the app is destroyed.
    void shutDown();
    /// The first error that nobody handled. It ends the app, whose exit status must then not be 0.
    const std::optional<UncaughtError>& failure() const { return failure_; }

private:
    void fail(const UncaughtError& error);

    bool suspended_ = false;
    bool quitting_ = false;
    bool isShutDown_ = false;
    std::optional<UncaughtError> failure_;

    ErrorTrap errorTrap_;
    /// Before the stage, whose objects may have chores in hand until they go.
    BackgroundWork backgroundWork_;
    Files files_;
    Random random_;
    Dispatcher dispatcher_;
    Timeline timeline_;
    Textures textures_;
    Stage stage_;
    Input input_;
    Audio audio_;
    Http http_;
    Dialogs dialogs_;
};

}  // namespace quenzy
