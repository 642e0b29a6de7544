#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/Handle.hpp"
#include "Platform/Time/Millis.hpp"

namespace quenzy {

/// The running state of one `Sequence`: its steps and how far it has got.
class Track final : public Cancellable {
public:
    struct Step {
        Millis time{};
        std::function<void()> begin;
        /// Told the share of `time` that has passed; told 1 exactly once, at the end.
        std::function<void(float)> apply;
        std::function<void()> action;
    };

    explicit Track(Millis start) : stepStart_(start) {}

    void append(Step step);
    void makeEndless();

    void cancel() override;
    bool isActive() const override { return current_ < steps_.size(); }

    /// When the current step ends. Only for an active track.
    Millis due() const { return stepStart_ + steps_[current_]->time; }
    /// Ends the current step, runs the actions that follow it, and begins the next timed step.
    void finishStep(Millis now);
    /// Shows the current step as it stands at `now`.
    void show(Millis now) const;

private:
    void moveOn(Millis now);
    void beginStep() const;
    Millis length() const;

    // Shared, so that a step survives its own action cancelling the track.
    std::vector<std::shared_ptr<const Step>> steps_;
    std::size_t current_ = 0;
    Millis stepStart_;
    bool endless_ = false;
};

}  // namespace quenzy
