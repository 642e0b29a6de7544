#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "Baker/Kit/Image.hpp"

namespace quenzy::baker {

/// A picture that several recipes need: drawn when the first asks for it, and shared by all copies.
class Once {
public:
    /// An empty picture.
    Once() : Once([] { return Image(); }) {}
    template <std::invocable Draw>
    Once(Draw draw) : state_(std::make_shared<State>()) {  // NOLINT(google-explicit-constructor)
        state_->draw = std::move(draw);
    }

    const Image& operator*() const {
        const std::scoped_lock lock(state_->mutex);
        if (!state_->image) {
            state_->image = state_->draw();
        }
        return *state_->image;
    }
    const Image* operator->() const { return &**this; }

private:
    struct State {
        std::function<Image()> draw;
        std::mutex mutex;
        std::optional<Image> image;
    };
    std::shared_ptr<State> state_;
};

}  // namespace quenzy::baker
