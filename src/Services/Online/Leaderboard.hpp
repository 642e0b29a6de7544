#pragma once

#include "Platform/Core/Scope.hpp"
#include "Platform/Net/Transport.hpp"

namespace quenzy {

/// Sent after every reply to a leaderboard report, and after every failure of one.
struct LeaderboardUpdate {
    std::string rank;
};

/// Reports the balance to the game server, again and again, and keeps the rank that it answers.
class Leaderboard : public Singleton<Leaderboard> {
public:
    /// Takes the player's leaderboard id from the settings.
    static void init();
    /// Reports at once. Each reply schedules the next report.
    static void startUpdate();
    /// Opens the leaderboard's page in the browser.
    static void showPopup();

    /// "loading" before the first reply, "offline" after a failure, "?" if the server named none.
    static const std::string& rank() { return getInstance().rank_; }

private:
    static constexpr double DEFAULT_DELAY_SECONDS = 60;

    /// The setting, which has no default.
    static std::optional<std::string> getUserId();

    void report();
    void takeReply(const HttpReply& reply);

    std::string rank_ = "loading";
    double delaySeconds_ = DEFAULT_DELAY_SECONDS;
    std::optional<std::string> userId_;
    Handle timerHandle_;
    Scope scope_;
};

}  // namespace quenzy
