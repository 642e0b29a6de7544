#pragma once

#include <functional>
#include <string>

#include "Platform/Core/Callback.hpp"
#include "Platform/Core/Singleton.hpp"

namespace quenzy {

struct UncaughtError {
    std::string message;
    /// Where it was thrown, one frame to a line.
    std::string stackTrace;
};

/// Where an exception ends up that leaves a callback of the frame loop.
class ErrorTrap : public Singleton<ErrorTrap> {
public:
    /// Answers true if the app can go on.
    using Handler = Callback<bool(const UncaughtError&)>;
    using Reaction = std::function<void(const UncaughtError&)>;

    /// `defaultReaction` follows every error that no handler declares handled.
    explicit ErrorTrap(Reaction defaultReaction) : defaultReaction_(std::move(defaultReaction)) {}

    void setHandler(Handler handler) { handler_ = std::move(handler); }

    template <typename Action>
    static void run(Action&& action) {
        try {
            std::forward<Action>(action)();
        } catch (...) {
            getInstance().reportCurrentException();
        }
    }

private:
    void reportCurrentException();
    bool isHandled(const UncaughtError& error) const;

    Handler handler_;
    Reaction defaultReaction_;
};

}  // namespace quenzy
