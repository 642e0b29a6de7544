#pragma once

#include <optional>
#include <string>

#include "Platform/Ui/GeoPoint.hpp"
#include "Services/ServerAddress.hpp"

namespace quenzy {

/// Who makes the game, as the About screen tells it.
struct Maker {
    std::string company = "ORVALT Games";
    std::string webSite = "www.orvalt.example";
    std::string supportAddress = "support@orvalt.example";
    /// Its first line. The company's name is the second.
    std::string copyright = "Copyright \u00A9 2026";

    friend bool operator==(const Maker&, const Maker&) = default;
};

/// What the config file can set. Each default works without one.
struct AppSettings {
    ServerAddress server;
    /// "user:password" for the game server. Never print it.
    std::string credential = "quenzy:loopback-only";

    Maker maker;

    GeoPoint mapCentre{48.2, 16.4};
    std::string mapHost = "maps.example.com";
    /// A desktop has no positioning, so the casino finder knows only what is set here.
    std::optional<GeoPoint> userPosition;

    /// Rows written under one key are untrusted under another. Never print it.
    std::string checksumKey = "q7Vd2LmXc9RtB4nKz1HsWf6YpJ3aGe8UoN5iTb0MxCvE7rDk2SgZh9AwQl4FyPu6";

    friend bool operator==(const AppSettings&, const AppSettings&) = default;
};

}  // namespace quenzy
