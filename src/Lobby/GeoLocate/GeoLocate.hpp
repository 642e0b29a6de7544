#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Lobby/Common/Overlay.hpp"
#include "Lobby/GeoLocate/CasinoSelection.hpp"
#include "Platform/Scene/Text.hpp"
#include "Platform/Ui/MapView.hpp"
#include "Platform/Ui/WebView.hpp"
#include "Services/GameCoreFiles.hpp"

namespace quenzy {

/// The casino finder: a map with the player's position, and the game server's page of the casinos
/// near it. A casino picked on the page gets a pin, its details and a way to open it in a map service.
class GeoLocate {
public:
    /// Builds the screen and slides it in; the network check, the map, the position and the page follow.
    void showGeoLocate(const GameCoreFiles& gameCoreRes);
    /// Ends with `geoLocateClose`.
    void closeGeoLocate();

    static std::optional<std::string> translateCountryName(std::string_view code);

    bool isOpen() const { return screen_.has_value(); }

private:
    struct Screen {
        Screen(const GameCoreFiles& gameCoreRes, Overlay::Setup setup)
            : overlay(gameCoreRes, std::move(setup)) {}

        Overlay overlay;
        /// Read from the tap on, while the screen slides in and the network is asked, so that the map's
        /// frame does not parse them; handed to the map when it is made.
        std::shared_ptr<OutlineReader> outlines = std::make_shared<OutlineReader>(FileRef(MapView::OUTLINES));
        std::array<std::shared_ptr<Text>, 5> description;
        std::shared_ptr<MapView> map;
        std::shared_ptr<WebView> page;
        GeoPoint current;
        bool noLocation = false;
        std::optional<std::string> urlRequest;
        std::string countryName;
    };

    void build(const GameCoreFiles& gameCoreRes);
    void checkNetworkConnection();
    void showMap();
    void locate();
    void useCountry();
    void openWebPopUp();
    void showCasino(const CasinoSelection& casino);
    void adjustTextScale();
    void openInMaps();

    std::optional<Screen> screen_;
    /// What waits for the network, the clock or the player; all of it ends when the closing starts.
    std::optional<Scope> pending_;
};

}  // namespace quenzy
