#pragma once

#include "Lobby/LoadScreen/LoadScreen.hpp"
#include "Lobby/SplashScreen/SplashScreen.hpp"
#include "Support/ServicesFixture.hpp"

namespace quenzy::test {

/// The services and the lobby, as a player finds them after a fresh install.
class LobbyFixture : public ServicesFixture {
protected:
    static constexpr Millis START_TIME = 3s;
    static constexpr Millis OVERLAY_TIME = 850ms;
    static constexpr Vec2 COLLECT{400, 565};
    static constexpr Vec2 FIRST_TILE{600, 60};

    using ServicesFixture::ServicesFixture;

    /// Through the load screen, until the lobby is at rest.
    void start() {
        loadScreen.emplace();
        platform.advance(START_TIME);
    }

    /// Taps a button, and waits for the overlay that it opens or closes.
    void slideBy(const std::string& button) {
        platform.tapPicture(button);
        platform.advance(OVERLAY_TIME);
    }

    void goBack() {
        platform.pressBack();
        platform.advance(OVERLAY_TIME);
    }

    /// Whether the lobby takes input: asks to quit, and thinks better of it.
    bool lobbyAnswers() {
        platform.pressBack();
        const bool asks = alertTitle() == "Quit Orvalt Quenzy";
        if (asks) {
            platform.answerAlert("Cancel");
        }
        return asks;
    }

    /// From now on the database refuses to write such a row, and the app outlives the error.
    void refuseWrites(const std::string& table, const std::string& condition) {
        const std::string trigger = "CREATE TRIGGER refuse BEFORE INSERT ON " + table + " WHEN " + condition +
                                    " BEGIN SELECT RAISE(FAIL, 'refused'); END";
        GameDB::getInstance().executeStatement(trigger.c_str());
        ErrorTrap::getInstance().setHandler(scope.bind([this](const UncaughtError& error) {
            uncaughtError = error.message;
            return true;
        }));
    }

    /// The pictures that frames have had to decode on the spot since the last call, in that order.
    std::vector<std::string> spotDecodesSinceLastAsked() {
        const std::vector<std::string> all = platform.spotDecodes();
        const auto seen = static_cast<std::ptrdiff_t>(std::exchange(spotDecodesSeen_, all.size()));
        return {all.begin() + seen, all.end()};
    }

    bool showsLobby() const { return platform.showsPicture(files.splashScreen.background); }
    bool showsBalance(Credits credits) const { return platform.showsText(fmt::format("{}", credits)); }
    bool isLaunching() const { return platform.showsText("loading ..."); }

    const GameCoreFiles files;
    std::optional<LoadScreen> loadScreen;
    std::string uncaughtError;
    Scope scope;

private:
    std::size_t spotDecodesSeen_ = 0;
};

}  // namespace quenzy::test
