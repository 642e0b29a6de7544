#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "Bench/Rig.hpp"
#include "Engine/GameCore/GenericStateMachine.hpp"
#include "Rigging/ForcedDraws.hpp"
#include "Services/GameCoreRes.hpp"
#include "Titles/GameDirector.hpp"

namespace quenzy {

/// One title without the lobby, its files in place, with the outcomes the bench forces.
class BenchTitle {
public:
    /// With the time that the title loader took to build it.
    BenchTitle(std::string_view key, const std::vector<std::vector<int>>& spins, double* buildTime);

    GenericStateMachine& title() const { return *director_.machine(); }

private:
    OptionSettings options_;
    GameCoreRes gameCoreRes_;
    ForcedDraws draws_;
    GameDirector director_;
};

/// The first stops, in a fixed search, whose spin's result is such. Throws if there are none.
std::vector<int> stopsWhere(std::string_view key, const std::function<bool(const GameResult&)>& isWanted);
/// Those whose spin starts the bonus.
std::vector<int> bonusStops(std::string_view key);

/// Runs frames until `condition` holds. Throws if that takes longer than the game ever should.
template <typename Condition>
void frameUntil(Rig& rig, Condition condition, const char* what) {
    constexpr int LIMIT = 60 * FRAMES_PER_SECOND;
    for (int frame = 0; !condition(); ++frame) {
        if (frame == LIMIT) {
            throw std::runtime_error(fmt::format("the bench waited a minute for {}", what));
        }
        rig.frame();
    }
}

inline bool isWaitingForSpin(State state) {
    return state == State::INIT || state == State::SHOW_CHOICES;
}

}  // namespace quenzy
