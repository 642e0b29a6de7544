#pragma once

#include "Platform/Core/Dispatcher.hpp"

namespace quenzy {

/// What the banner of a running series of feature games reports.
struct FeatureGameMessage {
    enum class Id {
        featureGameOpen = 1,
        featureGameClosed,
        okGames,
        noGames,
        winOrbClosed,  ///< The closing total has been shown.
        retriggerBonusGame,
        specialGameOver,       ///< The feature symbol has expanded, and its pays are on the win meter.
        specialGameOverNoWin,  ///< The feature symbol does not expand.
    };

    static void dispatchMessage(Id id) { dispatch(FeatureGameMessage{id}); }

    /// Where the ids are looked up from, so that a trigger knows its message class.
    friend FeatureGameMessage messageOf(Id);

    Id id;
};

}  // namespace quenzy
