#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Scene/Group.hpp"
#include "Platform/Scene/Text.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy {

/// The COLLECT button: red under a countdown, and green and pulsing once the free credits are due.
class CollectButton {
public:
    CollectButton(Group& parent, const GameCoreFiles& gameCoreRes);

    /// Shown, and so within reach of a touch, only while a collect is due.
    Node& green() const { return *green_; }

    /// Counts down to the stored collect timestamp, from now on and in place of any earlier countdown.
    void startCountdown();

private:
    /// Restarts the ticks from now.
    void updateCountdown();
    void tick();
    void showDue();
    /// Swings the green button and its text between their size and a little more, until stopped.
    void pulseCollectButton();
    void stopPulsing();

    std::shared_ptr<Group> face_;
    std::shared_ptr<Node> green_;
    std::shared_ptr<Text> countdownText_;
    std::int64_t timestamp_ = 0;
    /// The ticks, once a second until a collect is due.
    Scope countdownTimer_;
    Scope pulse_;
};

}  // namespace quenzy
