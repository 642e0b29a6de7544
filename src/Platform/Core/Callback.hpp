#pragma once

#include <functional>
#include <memory>

#include "Platform/Core/Handle.hpp"

namespace quenzy {

class Scope;

template <typename Signature>
class Callback;

/// A function that falls silent when the scope that made it dies. Only `Scope::bind` makes one,
/// so an interface that takes a `Callback` cannot be handed something that may dangle.
template <typename Result, typename... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    /// Does nothing, and answers `Result()`, when empty or cancelled.
    Result operator()(Args... args) const {
        // The copy keeps the closure alive even if it destroys its own scope, or this callback.
        const auto function = state_ ? state_->function : nullptr;
        return function ? (*function)(std::forward<Args>(args)...) : Result();
    }

    bool isActive() const { return state_ && state_->isActive(); }
    bool isCancelled() const { return state_ && !state_->isActive(); }
    Handle handle() const { return Handle(state_); }

private:
    friend class Scope;
    using Function = std::function<Result(Args...)>;

    struct State final : Cancellable {
        void cancel() override { function.reset(); }
        bool isActive() const override { return function != nullptr; }

        std::shared_ptr<const Function> function;
    };

    explicit Callback(Function function) : state_(std::make_shared<State>()) {
        state_->function = std::make_shared<const Function>(std::move(function));
    }

    std::shared_ptr<State> state_;
};

}  // namespace quenzy
