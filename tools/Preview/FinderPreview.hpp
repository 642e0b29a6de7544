#pragma once

#include "Lobby/GeoLocate/GeoLocate.hpp"
#include "Platform/Core/Scope.hpp"
#include "Services/GameCoreRes.hpp"

namespace quenzy {

/// The casino finder without the lobby around it. Closing it ends the app.
class FinderPreview {
public:
    static constexpr std::string_view KEY = "casino-finder";

    FinderPreview();

private:
    GameCoreRes gameCoreRes_;
    GeoLocate geoLocate_;
    Scope scope_;
};

}  // namespace quenzy
