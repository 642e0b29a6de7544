#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// The casino finder reports that it has closed. Whoever opens it needs no telling of that.
struct GeoLocateMessage {
    enum class Id { geoLocateOpen = 1, geoLocateClose };

    static void dispatchMessage(Id id) { dispatch(GeoLocateMessage{id}); }

    Id id;
};

}  // namespace quenzy
