#include "Soak/Census.hpp"

#include <fmt/format.h>

#include "Platform/Core/Dispatcher.hpp"
#include "Platform/Input/Input.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Scene/Textures.hpp"
#include "Platform/Time/Timeline.hpp"

namespace quenzy::soak {

Census takeCensus() {
    return {{"texture bytes", Textures::getInstance().bytesInUse()},
            {"event listeners", Dispatcher::getInstance().listenerCount()},
            {"input listeners", Input::getInstance().listenerCount()},
            {"timers", Timeline::getInstance().activeCount()},
            {"objects on the stage", Stage::root()->children().size()}};
}

std::string differences(const Census& before, const Census& after) {
    std::string told;
    for (const auto& [kind, count] : after) {
        const auto was = before.find(kind);
        if (was == before.end() || was->second != count) {
            told += fmt::format("{}{} {} -> {}", told.empty() ? "" : ", ", kind,
                                was == before.end() ? 0 : was->second, count);
        }
    }
    return told;
}

}  // namespace quenzy::soak
