#pragma once

#include <functional>
#include <string>

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Owned.hpp"

namespace quenzy {

/// Autoplay by holding SPIN: a prompt whose bar fills up, and which then stays in a corner as a badge.
class AutoPlay {
public:
    /// `onStart` is called at the moment that autoplay comes on.
    AutoPlay(const std::string& promptPicture, std::function<void()> onStart);

    /// For the panel to place.
    const std::shared_ptr<Group>& getDG() const { return group_.shared(); }
    Node& prompt() const { return *prompt_; }
    bool isOn() const { return state_ == State::On; }

    /// SPIN is being held. Does nothing unless autoplay is off.
    void arm();
    /// Gives up a start that has not finished. Autoplay that is on stays on.
    void abort();
    /// Turns autoplay off and takes the prompt or badge away.
    void hide();
    /// Whether the prompt has come up since this was last asked.
    bool takePromptMark();

private:
    enum class State { Off, Arming, Prompting, On };

    void showPrompt();
    void start();

    Owned<Group> group_;
    std::shared_ptr<Node> progress_;
    std::shared_ptr<Node> prompt_;
    std::function<void()> onStart_;
    State state_ = State::Off;
    bool promptMark_ = false;
    Scope hold_;
    Scope motion_;
};

}  // namespace quenzy
