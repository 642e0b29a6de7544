/*
 * Steps through a list of timed steps and actions, measuring each from the moment the one before
 * was due. The timeline calls finishStep() once due() has come, and show() in between.
 */
#include "Platform/Time/Track.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace quenzy {

void Track::append(Step step) {
    steps_.push_back(std::make_shared<const Step>(std::move(step)));
    if (steps_.size() == 1) {
        beginStep();
    }
}

void Track::makeEndless() {
    if (length() <= Millis::zero()) {
        throw std::invalid_argument("a sequence that loops must take time");
    }
    endless_ = true;
}

void Track::cancel() {
    // The steps die only after the track reads as cancelled: their closures may own anything.
    const auto dropped = std::exchange(steps_, {});
}

void Track::finishStep(Millis now) {
    do {
        const auto step = steps_[current_];
        // The track moves on before the callbacks run, so they find it already at the next step
        // and may cancel it.
        moveOn(now);
        if (step->apply) {
            step->apply(1);
        }
        if (step->action) {
            step->action();
        }
    } while (isActive() && steps_[current_]->action);
    beginStep();
}

void Track::show(Millis now) const {
    const auto step = isActive() ? steps_[current_] : nullptr;
    // A step without time is skipped, as its share would be a division by zero.
    if (step && step->apply && step->time > Millis::zero()) {
        step->apply(static_cast<float>((now - stepStart_) / step->time));
    }
}

void Track::moveOn(Millis now) {
    stepStart_ = due();
    if (++current_ == steps_.size() && endless_) {
        current_ = 0;
        // After a long frame whole rounds are skipped, without their actions: with a length of
        // 1000 ms, a round due at 1000 and now at 3500, two are missed and the next starts at
        // 3000.
        const double missedRounds = std::floor((now - stepStart_ + 1us) / length());
        stepStart_ += std::max(missedRounds, 0.0) * length();
    }
}

void Track::beginStep() const {
    if (isActive() && steps_[current_]->begin) {
        steps_[current_]->begin();
    }
}

Millis Track::length() const {
    Millis total{};
    for (const auto& step : steps_) {
        total += step->time;
    }
    return total;
}

}  // namespace quenzy
