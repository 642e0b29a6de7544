/*
 * Starts the platform's services, moves them on once a frame, and tells listeners when the app
 * sleeps, wakes or ends. Flags make repeated suspend, resume and shutdown calls harmless. Quitting
 * only sets a flag, after which `tick` does nothing.
 */
#include "Platform/Runtime.hpp"

#include "Platform/System/Console.hpp"

namespace quenzy {
namespace {

constexpr Millis TIME_FOR_LAST_REPORTS = 1s;

template <typename Notice>
void announce() {
    // Each listener on its own: one that fails must not keep the next from saving.
    const Notice notice;
    for (const auto& listener : Dispatcher::getInstance().listenersOf(typeid(Notice))) {
        ErrorTrap::run([&] { listener(&notice); });
    }
}

}  // namespace

Runtime::Runtime(const RuntimeSetup& setup)
    : errorTrap_([this](const UncaughtError& error) { fail(error); }),
      files_(setup.folders),
      random_(setup.seed, setup.outcomeSeed),
      textures_(setup.graphics),
      stage_(setup.screenOriginX),
      audio_(setup.audioDevice),
      http_(setup.transport) {}

void Runtime::tick(Millis elapsed) {
    if (suspended_ || quitting_) {
        return;
    }
    timeline_.advance(elapsed);
    audio_.update();
    http_.update();
}

// Listeners hear of it after touches are cancelled and before audio pauses; `resume` runs in the
// reverse order, audio first.
void Runtime::suspend() {
    if (!std::exchange(suspended_, true)) {
        input_.cancelTouches();
        announce<AppSuspended>();
        audio_.setPaused(true);
    }
}

void Runtime::resume() {
    if (std::exchange(suspended_, false)) {
        audio_.setPaused(false);
        announce<AppResumed>();
    }
}

void Runtime::shutDown() {
    quit();
    // The flag is set before the notices go out, so a listener that calls `shutDown` again cannot
    // send them twice.
    if (!std::exchange(isShutDown_, true)) {
        announce<AppExiting>();
        announce<AppExited>();
        http_.flush(TIME_FOR_LAST_REPORTS);
    }
}

void Runtime::fail(const UncaughtError& error) {
    printLine("Uncaught error: {}\n{}", error.message, error.stackTrace);
    // Later errors are printed too, but the first is kept.
    if (!failure_) {
        failure_ = error;
    }
    quit();
}

}  // namespace quenzy
