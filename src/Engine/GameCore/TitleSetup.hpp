#pragma once

#include <string>

#include "Rules/TitleRules.hpp"
#include "Services/GameCoreRes.hpp"
#include "Services/OptionSettings.hpp"

namespace quenzy {

/// Which title the player has chosen.
struct ActiveMachineData {
    std::string name;  ///< The title's key, under which its meters are booked.
};

/// What a title is built from. The options and the catalogue must outlive it.
struct TitleSetup {
    const OptionSettings& options;
    const GameCoreRes& gameCoreRes;
    ActiveMachineData activeMachineData;
    TitleRules rules;
};

}  // namespace quenzy
