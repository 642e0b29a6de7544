#pragma once

#include "Lobby/GeoLocate/GeoLocate.hpp"
#include "Lobby/InfoScreen/InfoScreen.hpp"
#include "Lobby/OptionScreen/Options.hpp"
#include "Lobby/SplashScreen/LobbyView.hpp"
#include "Services/Online/RegisterDevice.hpp"
#include "Services/PurchaseOffline/PurchaseMessage.hpp"
#include "Services/ResourceLoader/ResourceLoader.hpp"
#include "Titles/GameDirector.hpp"

namespace quenzy {

/// The lobby. It lives until the app ends and owns what outlives every title; only its view is given
/// up while a title runs, and built anew when the player comes back.
class SplashScreen {
public:
    SplashScreen();

    /// The hand-over from the load screen.
    void fadeIn();

    const GameDirector& gameDirector() const { return gameDirector_; }
    const ResourceLoader& resourceLoader() const { return resourceLoader_; }

private:
    void listen();
    template <typename Message>
    void unlockOn(typename Message::Id close);
    void onPurchase(const PurchaseMessage& message);

    void loadSplashScreen();
    void addListeners();
    /// From now on no tap, button touch or key reaches the lobby. The list's own drag stays.
    void removeListeners();
    void addButton(Node& node, Button button);
    void addTile(Node& node, std::function<void()> onTap);
    bool key(Key key);

    void lockFor(const std::function<void()>& open);
    void collect();
    void countUpCredits(Credits amount, Millis duration);
    void popUpQuitApplication();
    void playAmbientSound() const;

    void launch(std::string_view title);
    void setIdle();
    void setActiveSplashScreen();
    void setVisible();
    /// The countdown starts, and what the player may open from here is prepared.
    void comeToRest();
    void whenTexturesBelow(double megabytes, Millis period, std::function<void()> action);

    GameCoreRes gameCoreRes_;
    Options options_;
    ResourceLoader resourceLoader_;
    Owned<Text> loadingText_;
    GameDirector gameDirector_;
    RegisterDevice registerDevice_;
    InfoScreen infoScreen_;
    GeoLocate geoLocate_;

    /// Absent from the end of the slide-out until the way back.
    std::optional<LobbyView> view_;
    bool lockUi_ = false;
    /// From a tile's tap until the lobby is built again.
    bool isAway_ = false;

    /// The listeners of the view's controls and of the back key.
    Scope listeners_;
    /// The wait for texture memory, on the way to a title or back.
    Scope poll_;
    Scope scope_;
};

}  // namespace quenzy
