#pragma once

#include <optional>

#include "Platform/Core/Dispatcher.hpp"
#include "Rules/BonusLogic.hpp"

namespace quenzy {

/// What the bonus screen of a title with feature games reports.
struct BonusGameMessage {
    enum class Id {
        choice = 1,  ///< Asks for the award, and carries which.
        play,
        bonusGameOpened,
        bonusGameClosed,       ///< The end of a first award.
        retriggerFeatureGame,  ///< The end of an award inside feature games.
    };

    /// Throws std::invalid_argument when `choice` comes without its selection.
    static void dispatchMessage(Id id, std::optional<BonusChoice> selected = {});

    /// Where the ids are looked up from, so that a trigger knows its message class.
    friend BonusGameMessage messageOf(Id);

    Id id;
    std::optional<BonusChoice> selected;
};

}  // namespace quenzy
