#pragma once

#include <memory>

namespace quenzy {

/// Something that will call back later unless it is cancelled first.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

/// Names a timer, tween, listener or request so that it can be cancelled before its scope dies.
/// Dropping a handle cancels nothing, and a handle that is empty or spent is safe to use.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Cancellable> target) : target_(std::move(target)) {}

    void cancel() const {
        if (const auto target = target_.lock()) {
            target->cancel();
        }
    }

    bool isActive() const {
        const auto target = target_.lock();
        return target && target->isActive();
    }

private:
    std::weak_ptr<Cancellable> target_;
};

}  // namespace quenzy
