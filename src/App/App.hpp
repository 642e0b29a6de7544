#pragma once

#include <functional>
#include <memory>

#include "App/FailureHandler.hpp"
#include "Services/Services.hpp"

namespace quenzy {

/// The game on a `Runtime` of either back end. Building it is the start-up; from then on it runs on
/// events. Have the runtime shut down before the app is destroyed, so that everybody gets to save.
class App {
public:
    /// Builds a screen, and answers whatever must live for it to run.
    using FirstScreen = std::function<std::shared_ptr<void>()>;

    /// A developer tool may name a screen to open in place of the load screen.
    explicit App(AppSettings settings, const FirstScreen& firstScreen = {});

private:
    bool openDatabase();
    void listen();
    void launch(const FirstScreen& firstScreen);

    Services services_;
    FailureHandler failureHandler_;
    std::shared_ptr<void> firstScreen_;
    Scope scope_;
};

}  // namespace quenzy
