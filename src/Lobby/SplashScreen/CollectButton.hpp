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
    void tick();
    /// Answers whether the collect is due.
    bool showTimeLeft();
    void stopPulsing();

    std::shared_ptr<Group> face_;
    std::shared_ptr<Node> green_;
    std::shared_ptr<Text> countdownText_;
    std::int64_t timestamp_ = 0;
    Scope scope_;
};

}  // namespace quenzy
