#pragma once

#include "Platform/Ui/Dialogs.hpp"

namespace quenzy {

/// What the player is told when a screen cannot do without the game server.
inline Alert unreachableAlert() {
    return {"Orvalt Quenzy",
            "The Orvalt server is not reachable. Please ensure that your internet connection is active.",
            {"Ok"}};
}

}  // namespace quenzy
