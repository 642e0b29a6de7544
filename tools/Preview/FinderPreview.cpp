/*
 * Opens the casino finder and quits the app on its close message, for which it listens before
 * showing it.
 */
#include "Preview/FinderPreview.hpp"

#include "Lobby/GeoLocate/GeoLocateMessage.hpp"
#include "Platform/Runtime.hpp"

namespace quenzy {

FinderPreview::FinderPreview() {
    scope_.listen<GeoLocateMessage>([](const GeoLocateMessage& message) {
        if (message.id == GeoLocateMessage::Id::geoLocateClose) {
            Runtime::getInstance().quit();
        }
    });
    geoLocate_.showGeoLocate(gameCoreRes_);
}

}  // namespace quenzy
